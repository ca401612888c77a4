/*
 * Builds a promotion tile from a designer file and fills it in two stages. createNode() registers
 * the loaders that the file needs and reads it; the loader makes the tile through create(), which
 * stores the key, frame name and promotion before any child is bound. onAssignMember() then takes
 * the title and icon nodes by name, and onNodeLoaded() writes the stored values into them. A click
 * on the button runs through onResolveMenuItemSelector() to a sound and nothing else.
 */
#include "Classes/common/PromotionButton.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXGenericLoader.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/PromotionButton";

} // namespace

PromotionButton* PromotionButton::createNode(const std::string& titleKey, const std::string& iconFrame,
                                             CrossPromotion promotion) {
    return DialogLoaderLibrary()
        .addButtonEx()
        .addButton()
        .addText()
        .add(ClassName, kx::GenericLoader<PromotionButton, kx::UiWidgetLoader>::loader(titleKey, iconFrame, promotion))
        .addMultilingualLabel()
        .read<PromotionButton>(FileName);
}

PromotionButton* PromotionButton::create(const std::string& titleKey, const std::string& iconFrame,
                                         CrossPromotion promotion) {
    return stage::initializedOrNull(new (std::nothrow) PromotionButton(), [&](auto* created) {
        return created->initWithParams(titleKey, iconFrame, promotion);
    });
}

bool PromotionButton::initWithParams(const std::string& titleKey, const std::string& iconFrame,
                                     CrossPromotion promotion) {
    if (!Widget::init()) {
        return false;
    }
    titleKey_ = titleKey;
    iconFrame_ = iconFrame;
    promotion_ = promotion;
    return true;
}

void PromotionButton::onActionButtonPressed() {
    DialogHelpers::playClickSound();
}

void PromotionButton::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (textTitle_ != nullptr) {
        textTitle_->setKey(titleKey_);
    }
    if (spriteIcon_ == nullptr) {
        // Returning here also skips the lookup, so a file without an icon node reports no missing
        // picture.
        return;
    }
    // A missing picture keeps the file's icon rather than a blank sprite.
    if (stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(iconFrame_)) {
        spriteIcon_->setSpriteFrame(frame);
    } else {
        KX_ASSERTION_LINE(kSource, "onNodeLoaded");
    }
}

bool PromotionButton::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // The strings are the node names used in the designer file: a node named spriteIcon lands in
    // spriteIcon_.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("textTitle", textTitle_)
        .bind("spriteIcon", spriteIcon_)
        .isHandled();
}

designer::MenuHandler PromotionButton::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    // The lambda holds a bare this, so the callback is good only as long as the tile lives.
    return SelectorBinding(selectorName)
        .bind("PromotionButton::onActionButtonPressed", [this](stage::Ref*) { onActionButtonPressed(); })
        .getSelector();
}

designer::ControlHandler PromotionButton::onResolveControlSelector(stage::Ref*, const std::string&) {
    // The tile offers no control events, so the answer is empty for any name.
    return {};
}

} // namespace dravlon
