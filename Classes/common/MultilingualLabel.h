#pragma once

#include <string>

#include "Classes/common/MultilingualText.h"
#include "libraries/kx-library/KXUiTextLoader.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

// The engine's text widget showing a text of the current language. Designer class name
// "MultilingualLabel", loaded by `DesignerLoader<MultilingualLabel>::loader()`.
class MultilingualLabel : public stage::ui::Text, public MultilingualText {
public:
    using BaseLoader = kx::UiTextLoader;

    static MultilingualLabel* create();

    void setText(const std::string& text) override;
    std::string getText() const override;

protected:
    MultilingualLabel() = default;
};

} // namespace dravlon
