#pragma once

#include "libraries/kx-library/KXUiTextLoader.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

// The signed points change that rises and fades over a seat. The seats clone a hidden template
// of their layout for each change; a clone is a points label too.
class PointsLabel : public stage::ui::Text {
public:
    using BaseLoader = kx::UiTextLoader;

    // Of the duration, the share before the fade starts.
    static constexpr float SteadyShare = 0.7f;

    static PointsLabel* create();

    // "+5", "-3", "+0".
    void setPoints(int points);
    // Rises by `rise` over `duration`, fading out in the last 30 %, then leaves its parent.
    void runAnimation(float duration, float rise);

protected:
    PointsLabel() = default;
    stage::ui::Widget* createCloneInstance() override;
};

} // namespace dravlon
