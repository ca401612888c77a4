#include "platform/designer/TextLoader.h"

#include "platform/stage/ui/Text.h"

namespace designer {

using stage::ui::Text;

TextLoader* TextLoader::loader() {
  auto* made = new TextLoader();
  made->autorelease();
  return made;
}

stage::Node* TextLoader::createNode(stage::Node*, DesignerReader*) { return Text::create(); }

void TextLoader::onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                                      const std::string& value, DesignerReader* reader) {
  if (name == "string") return static_cast<Text*>(node)->setString(value);
  WidgetLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void TextLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                         const std::string& value, DesignerReader* reader) {
  if (name == "fontName") return static_cast<Text*>(node)->setFontName(value);
  WidgetLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void TextLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                            float value, DesignerReader* reader) {
  if (name == "fontSize") return static_cast<Text*>(node)->setFontSize(value);
  WidgetLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void TextLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                        const stage::Color3B& value, DesignerReader* reader) {
  if (name == "textColor") return static_cast<Text*>(node)->setTextColor(stage::Color4B(value, 255));
  WidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void TextLoader::onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                                      const stage::Size& value, DesignerReader* reader) {
  if (name == "textAreaSize") return static_cast<Text*>(node)->setTextAreaSize(value);
  WidgetLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void TextLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                int value, DesignerReader* reader) {
  auto* text = static_cast<Text*>(node);
  if (name == "textHorizontalAlignment") return text->setTextHorizontalAlignment(value);
  if (name == "textVerticalAlignment") return text->setTextVerticalAlignment(value);
  WidgetLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void TextLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                       DesignerReader* reader) {
  if (name == "touchScaleChangeEnabled") return static_cast<Text*>(node)->setTouchScaleChangeEnabled(value);
  WidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace designer
