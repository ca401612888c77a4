#pragma once

#include <string>

#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Scale9Sprite;
class Sprite;
namespace ui {
class Text;
}
}  // namespace stage

namespace dravlon {

class MultilingualLabel;
class PlayerProfile;

// The avatar box of a seat: the player's picture and name, in a box with money also the chips on a
// background that wraps the amount, and a border lit during the seat's turn. Tapping the picture
// shows a short emotion beside it. Designer class name "AvatarSprite", loaded by
// `DesignerLoader<AvatarSprite>::loader()`; its file binds the members below by name and sets the
// custom property "has_money" on a box with money.
class AvatarSprite : public stage::ui::Widget,
                     public designer::NodeLoaderListener,
                     public designer::MemberAssigner,
                     public designer::SelectorResolver {
public:
    using BaseLoader = kx::UiWidgetLoader;

    static constexpr const char* HasMoneyProperty = "has_money";
    // The name shown for the user, whose profile has no name of its own.
    static constexpr const char* UserNameKey = "player_name_me";
    static constexpr float EmotionSeconds = 3;
    // The round-ended plate that the box's file may put under the money, and its room round
    // the digits.
    static constexpr const char* MoneyPlateName = "moneyPlate";
    static constexpr float MoneyPlatePaddingX = 6;
    static constexpr float MoneyPlatePaddingY = 1.5f;

    static AvatarSprite* create();

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    bool onAssignCustomProperty(stage::Ref* target, const std::string& name, const stage::Value& value) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;

    void setProfile(const PlayerProfile& profile);
    // Shown only by a box with money; any other box ignores it.
    void setMoney(long long money);
    void showBorder();
    void hideBorder();
    void onAvatarButtonPressed();

    bool hasMoney() const { return hasMoney_; }

protected:
    AvatarSprite() = default;

private:
    template <typename Member>
    static void bindMember(Member*& member, stage::Node* node);
    void setBorderVisible(bool visible);
    void wrapMoneyBackground();

    stage::Sprite* avatarSprite_ = nullptr;
    MultilingualLabel* nameLabel_ = nullptr;
    stage::Scale9Sprite* borderSprite_ = nullptr;
    stage::ui::Text* moneyLabel_ = nullptr;
    stage::ui::Widget* moneyLayer_ = nullptr;
    stage::Node* emotionNode_ = nullptr;
    bool hasMoney_ = false;
};

}  // namespace dravlon
