#include "Classes/common/MultilingualLabel.h"

#include <new>

namespace dravlon {

MultilingualLabel* MultilingualLabel::create() {
    auto* label = new (std::nothrow) MultilingualLabel();
    if (label == nullptr) {
        return nullptr;
    }
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

void MultilingualLabel::setText(const std::string& text) {
    setString(text);
}

std::string MultilingualLabel::getText() const {
    return getString();
}

} // namespace dravlon
