#pragma once

#include <string>

#include "Classes/common/MultilingualText.h"
#include "platform/stage/gl/Label.h"

namespace dravlon {

// The engine's label showing a text of the current language. Designer class name
// "MultilingualLabel".
class MultilingualLabel : public stage::Label, public MultilingualText {
public:
    static MultilingualLabel* create();

    void setText(const std::string& text) override;
    std::string getText() const override;

protected:
    MultilingualLabel() = default;
};

} // namespace dravlon
