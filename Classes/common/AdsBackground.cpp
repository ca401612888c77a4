/*
 * Fits two pictures, bound by name from the designer file, to the size of the frame.
 * `setContentSize` does all the layout and skips a sprite that is not bound yet; `onNodeLoaded`
 * therefore applies the current size once more.
 */
#include "Classes/common/AdsBackground.h"

#include <algorithm>
#include <new>

#include "Classes/common/MemberBinding.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/AdsBackground";

// A picture without size is left as it is.
bool hasArea(const stage::Size& size) {
    return size.width > 0 && size.height > 0;
}

} // namespace

AdsBackground* AdsBackground::create() {
    return stage::initializedOrNull(new (std::nothrow) AdsBackground());
}

void AdsBackground::setContentSize(const stage::Size& size) {
    Widget::setContentSize(size);
    const stage::Vec2 centre(size.width / 2, size.height / 2);
    // The area test also keeps zero out of the divisions below.
    if (backgroundSprite_ != nullptr && hasArea(backgroundSprite_->getContentSize())) {
        const stage::Size& picture = backgroundSprite_->getContentSize();
        // Scales are set outright from the picture's unscaled size, so repeated calls do not add
        // up. A 100x30 picture in a 300x60 frame gets 3 and 2.
        backgroundSprite_->setScale(size.width / picture.width, size.height / picture.height);
        backgroundSprite_->setPosition(centre);
    }
    if (textSprite_ != nullptr && hasArea(textSprite_->getContentSize())) {
        const stage::Size& text = textSprite_->getContentSize();
        // The smaller factor wins, so neither side passes its share. A 100x40 text in a 300x90
        // frame: 60/40 = 1.5 against 200/100 = 2, so 1.5, giving 150x60.
        textSprite_->setScale(std::min((size.height / TextShare) / text.height, (size.width / TextShare) / text.width));
        textSprite_->setPosition(centre);
    }
}

void AdsBackground::onEnter() {
    Widget::onEnter();
}

void AdsBackground::onExit() {
    Widget::onExit();
}

void AdsBackground::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    setContentSize(getContentSize());
}

bool AdsBackground::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("backgroundSprite_", backgroundSprite_)
        .bind("textSprite_", textSprite_)
        .isHandled();
}

} // namespace dravlon
