#pragma once

#include <string>

#include "Classes/common/MultilingualText.h"
#include "libraries/kx-library/KXButtonEx.h"
#include "libraries/kx-library/KXUiButtonLoader.h"
#include "platform/stage/Size.h"

namespace dravlon {

// The extended button whose title is a text of the current language. Designer class name
// "MultilingualButton", loaded by `DesignerLoader<MultilingualButton>::loader()`. Once loaded,
// its title is centred in 90% of the button's width by its full height, and a title too large
// for that area is shrunk to fit, each time the text changes.
class MultilingualButton : public kx::detail::ButtonEx, public MultilingualText {
public:
    using BaseLoader = kx::UiButtonLoader;

    static constexpr float TitleWidthShare = 0.9f;

    static MultilingualButton* create();

    void setText(const std::string& text) override;
    std::string getText() const override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

protected:
    MultilingualButton() = default;

private:
    void sizeTitle();
    void shrinkTitleToFit();

    bool titleSized_ = false;
    stage::Size titleArea_;
    float titleFontSize_ = 0;
};

} // namespace dravlon
