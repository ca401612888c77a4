/*
 * Connects a seat's avatar box to the nodes its designer file names, then fills those nodes as the
 * seat changes. While the box loads, the loader offers each named member, custom property and
 * button handler, and the box accepts just those addressed to itself. Later calls set the picture,
 * name, money and border through the bound pointers. A pointer stays null when its node is absent
 * or of another type, so each use tests it first and skips that part of the box.
 */
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"

#include <limits>
#include <new>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/PlayerProfile.h"
#include "Classes/effects/Emotions.h"
#include "Classes/helpers/EmotionUtils.h"
#include "Classes/helpers/Money.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDummyRef.h"
#include "libraries/kx-library/KXNodeUtils.h"
#include "libraries/kx-library/KXUiWidgetCallback.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/AvatarSprite";
constexpr const char* kAvatarButtonHandler = "onAvatarButtonPressed";
// The background takes in the money label and whatever else lies inside it, however deep.
constexpr int kWholeTree = std::numeric_limits<int>::max();

}  // namespace

AvatarSprite* AvatarSprite::create() {
    return stage::initializedOrNull(new (std::nothrow) AvatarSprite());
}

// Empties the money label, so no text from the designer file shows before the first setMoney, and
// starts the box with its border unlit.
void AvatarSprite::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (moneyLabel_ != nullptr) {
        moneyLabel_->setString("");
    }
    hideBorder();
}

template <typename Member>
void AvatarSprite::bindMember(Member*& member, stage::Node* node) {
    // The cast gives null for a missing node and for one of another type alike. Both are reported,
    // and the member is left null.
    member = dynamic_cast<Member*>(node);
    if (member == nullptr) {
        KX_ASSERTION_LINE(kSource, "onAssignMember");
    }
}

// True means that the name belongs to this box, even when bindMember rejected the node's type.
// False leaves the name to others.
bool AvatarSprite::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != static_cast<stage::Ref*>(this)) {
        return false;
    }
    if (memberName == "avatarSprite") {
        bindMember(avatarSprite_, node);
    } else if (memberName == "nameLabel") {
        bindMember(nameLabel_, node);
    } else if (memberName == "borderSprite") {
        bindMember(borderSprite_, node);
    } else if (memberName == "moneyLabel") {
        bindMember(moneyLabel_, node);
    } else if (memberName == "moneyLayer") {
        bindMember(moneyLayer_, node);
    } else if (memberName == "emotionNode") {
        bindMember(emotionNode_, node);
    } else {
        return false;
    }
    return true;
}

bool AvatarSprite::onAssignCustomProperty(stage::Ref* target, const std::string& name, const stage::Value& value) {
    if (target != static_cast<stage::Ref*>(this) || name != HasMoneyProperty) {
        return false;
    }
    hasMoney_ = value.asBool();
    return true;
}

designer::MenuHandler AvatarSprite::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != static_cast<stage::Ref*>(this) || selectorName != kAvatarButtonHandler) {
        return {};
    }
    // The tap action goes to UiWidgetCallback, while the returned dummy function serves as the
    // non-empty answer for a selector this box knows.
    kx::detail::UiWidgetCallback::getInstance()->setActiveClickCallback([this](stage::Ref*) { onAvatarButtonPressed(); });
    return kx::detail::DummyRef::dummyFunction;
}

void AvatarSprite::setProfile(const PlayerProfile& profile) {
    if (avatarSprite_ != nullptr) {
        avatarSprite_->setSpriteFrame(profile.getSpriteFrameName());
    }
    if (nameLabel_ != nullptr) {
        nameLabel_->setVisible(true);
        // The label takes a translation key, not the name itself. An empty name selects the key
        // for the user.
        nameLabel_->setKey(profile.getName().empty() ? UserNameKey : getMultilingualNameKey(profile));
    }
}

void AvatarSprite::setMoney(long long money) {
    // Leaves before the wrapping too, so a box without money keeps its background as loaded.
    if (!hasMoney_) {
        return;
    }
    if (moneyLabel_ != nullptr) {
        moneyLabel_->setString(formatMoney(money, false));
    }
    wrapMoneyBackground();
}

void AvatarSprite::wrapMoneyBackground() {
    if (moneyLayer_ == nullptr) {
        return;
    }
    // Takes the layer's previous size out of the measurement, so the background can shrink when a
    // long amount gives way to a short one.
    moneyLayer_->setContentSize(stage::Size(0, 0));
    moneyLayer_->setContentSize(kx::getCascadeContentSize(moneyLayer_, kWholeTree).size);
    if (auto* plate = dynamic_cast<stage::Scale9Sprite*>(getChildByName(MoneyPlateName))) {
        const stage::Size digits = moneyLayer_->getContentSize();
        // The padding counts on both sides: digits measuring 40 by 20 give a plate of 52 by 23.
        plate->setPreferredSize({digits.width + 2 * MoneyPlatePaddingX, digits.height + 2 * MoneyPlatePaddingY});
        // Both are anchored at their centres.
        plate->setPosition(moneyLayer_->getPosition());
    }
}

void AvatarSprite::showBorder() {
    setBorderVisible(true);
}

void AvatarSprite::hideBorder() {
    setBorderVisible(false);
}

void AvatarSprite::setBorderVisible(bool visible) {
    if (borderSprite_ != nullptr) {
        borderSprite_->setVisible(visible);
    }
}

void AvatarSprite::onAvatarButtonPressed() {
    if (emotionNode_ != nullptr) {
        EmotionUtils::showEmotionSprite(emotions::Ahhh, emotionNode_, stage::Vec2(0, 0), EmotionSeconds);
    }
}

}  // namespace dravlon
