#include "libraries/kx-library/KXUiTextLoader.h"

#include "platform/stage/Color4B.h"
#include "platform/stage/ui/Text.h"

namespace kx {

using stage::ui::Text;

UiTextLoader* UiTextLoader::loader() {
    auto* loader = new UiTextLoader();
    loader->autorelease();
    return loader;
}

stage::Node* UiTextLoader::createNode(stage::Node*, designer::DesignerReader*) {
    beginNode();
    return Text::create();
}

void UiTextLoader::beginNode() {
    UiWidgetLoader::beginNode();
    shadowEnabled_ = false;
    shadowColor_ = {};
    shadowOpacity_ = 255;
    shadowOffset_ = {};
    shadowBlurRadius_ = 0;
    outlineEnabled_ = false;
    outlineColor_ = {};
    outlineOpacity_ = 255;
    outlineSize_ = 0;
}

void UiTextLoader::onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                                         const stage::Vec2& value, designer::DesignerReader* reader) {
    if (name == "shadowOffset") {
        shadowOffset_ = stage::Size(value.x, value.y);
        return;
    }
    UiWidgetLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void UiTextLoader::onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                                        const stage::Size& value, designer::DesignerReader* reader) {
    if (name == "textAreaSize") {
        static_cast<Text*>(node)->setTextAreaSize(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void UiTextLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                              float value, designer::DesignerReader* reader) {
    if (name == "fontSize") {
        static_cast<Text*>(node)->setFontSize(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void UiTextLoader::onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                           designer::DesignerReader* reader) {
    auto* text = static_cast<Text*>(node);
    if (name == "shadowBlurRadius") {
        shadowBlurRadius_ = value;
        if (shadowEnabled_) {
            text->enableShadow(stage::Color4B(shadowColor_, shadowOpacity_), shadowOffset_, shadowBlurRadius_);
        }
    } else if (name == "outlineSize") {
        outlineSize_ = value;
        if (outlineEnabled_) {
            text->enableOutline(stage::Color4B(outlineColor_, outlineOpacity_), outlineSize_);
        }
    } else {
        UiWidgetLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                  int value, designer::DesignerReader* reader) {
    if (name == "textHorizontalAlignment") {
        static_cast<Text*>(node)->setTextHorizontalAlignment(value);
    } else if (name == "textVerticalAlignment") {
        static_cast<Text*>(node)->setTextVerticalAlignment(value);
    } else {
        UiWidgetLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                         designer::DesignerReader* reader) {
    if (name == "touchScaleChangeEnabled") {
        static_cast<Text*>(node)->setTouchScaleChangeEnabled(value);
    } else if (name == "shadowEnabled") {
        shadowEnabled_ = value;
    } else if (name == "outlineEnabled") {
        outlineEnabled_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                                        std::uint8_t value, designer::DesignerReader* reader) {
    if (name == "shadowOpacity") {
        shadowOpacity_ = value;
    } else if (name == "outlineOpacity") {
        outlineOpacity_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                          const stage::Color3B& value, designer::DesignerReader* reader) {
    if (name == "textColor") {
        static_cast<Text*>(node)->setTextColor(stage::Color4B(value, 255));
    } else if (name == "shadowColor") {
        shadowColor_ = value;
    } else if (name == "outlineColor") {
        outlineColor_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                                        const std::string& value, designer::DesignerReader* reader) {
    if (name == "string") {
        static_cast<Text*>(node)->setString(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void UiTextLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                           const std::string& value, designer::DesignerReader* reader) {
    if (name == "fontName") {
        static_cast<Text*>(node)->setFontName(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

} // namespace kx
