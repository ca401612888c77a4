#pragma once

#include <string_view>

#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

class MemberBinding;

// The marker of the chosen picture in a row of choices: a sprite of the designer file that the
// dialog holds, moved under the button of the current choice, keeping its place in the button.
class ChoiceIndicator {
public:
    // Binds the member as any sprite member and keeps the sprite for as long as the holder lives.
    static void bind(MemberBinding& binding, std::string_view memberName, stage::RefPtr<stage::Sprite>& held);
    // Nothing happens without a marker or a button.
    static void moveUnder(stage::Sprite* indicator, stage::Node* button);

    ChoiceIndicator() = delete;
};

} // namespace dravlon
