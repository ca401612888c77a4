#include "Classes/common/MultilingualButton.h"

#include <algorithm>
#include <new>

#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Label.h"

namespace dravlon {

namespace {

constexpr float kSmallestFontSize = 1.0f;
// Each try is at least this much smaller, as glyph metrics do not scale exactly with the size.
constexpr float kShrinkStep = 0.5f;

// A zero extent leaves the label unbounded that way, as the label itself does.
bool exceeds(float extent, float limit) {
    return limit > 0 && extent > limit;
}

} // namespace

MultilingualButton* MultilingualButton::create() {
    return stage::initializedOrNull(new (std::nothrow) MultilingualButton());
}

void MultilingualButton::setText(const std::string& text) {
    setTitleText(text);
    if (titleSized_) {
        shrinkTitleToFit();
    }
}

std::string MultilingualButton::getText() const {
    return getTitleText();
}

void MultilingualButton::onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) {
    MultilingualText::onNodeLoaded(node, loader);
    sizeTitle();
}

// The area and the designer's font size are taken once, so that every later text is fitted
// afresh from them and never shrinks what an earlier text left.
void MultilingualButton::sizeTitle() {
    stage::Label* title = getTitleRenderer();
    const stage::Size& size = getContentSize();
    titleArea_ = stage::Size(size.width * TitleWidthShare, size.height);
    titleFontSize_ = title->getFontSize();
    title->enableWrap(false);
    title->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
    titleSized_ = true;
    shrinkTitleToFit();
}

void MultilingualButton::shrinkTitleToFit() {
    stage::Label* title = getTitleRenderer();
    // Without dimensions the label's size is that of its text.
    title->setDimensions(0, 0);
    float fontSize = titleFontSize_;
    title->setFontSize(fontSize);
    for (stage::Size text = title->getContentSize();
         (exceeds(text.width, titleArea_.width) || exceeds(text.height, titleArea_.height)) &&
         fontSize > kSmallestFontSize;
         text = title->getContentSize()) {
        float share = 1.0f;
        if (exceeds(text.width, titleArea_.width)) {
            share = std::min(share, titleArea_.width / text.width);
        }
        if (exceeds(text.height, titleArea_.height)) {
            share = std::min(share, titleArea_.height / text.height);
        }
        fontSize = std::max(kSmallestFontSize, std::min(fontSize * share, fontSize - kShrinkStep));
        title->setFontSize(fontSize);
    }
    title->setDimensions(titleArea_.width, titleArea_.height);
    updateTitleLocation();
}

} // namespace dravlon
