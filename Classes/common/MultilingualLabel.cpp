/*
 * Routes the multilingual text interface to the text widget's own string, so reading the text
 * returns what the widget holds.
 */
#include "Classes/common/MultilingualLabel.h"

#include <new>

#include "platform/stage/Initialized.h"
namespace dravlon {

MultilingualLabel* MultilingualLabel::create() {
    return stage::initializedOrNull(new (std::nothrow) MultilingualLabel());
}

void MultilingualLabel::setText(const std::string& text) {
    setString(text);
}

std::string MultilingualLabel::getText() const {
    return getString();
}

} // namespace dravlon
