/*
 * Makes buttons and applies designer properties to them. A handler compares the property name with
 * the ones it knows and returns at the first match; other names go on to the widget loader's
 * handler for the same kind. The node is cast to a button without a check, so the handlers must be
 * given a node that really is one, as createNode makes it.
 */
#include "platform/designer/ButtonLoader.h"

#include "platform/stage/ui/Button.h"

namespace designer {

using stage::ui::Button;

ButtonLoader* ButtonLoader::loader() {
  // The new loader goes to the autorelease pool, so a caller that wants to keep it must hold a
  // reference of its own.
  auto* made = new ButtonLoader();
  made->autorelease();
  return made;
}

// The button is returned unattached; the reader adds it to the parent after its properties and
// children have been read.
stage::Node* ButtonLoader::createNode(stage::Node*, DesignerReader*) { return Button::create(); }

void ButtonLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                         DesignerReader* reader) {
  auto* button = static_cast<Button*>(node);
  if (name == "scale9Enabled") return button->setScale9Enabled(value);
  if (name == "pressedActionEnabled") return button->setPressedActionEnabled(value);
  WidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                         DesignerReader* reader) {
  if (name == "zoomScale") return static_cast<Button*>(node)->setZoomScale(value);
  WidgetLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                              float value, DesignerReader* reader) {
  // The size arrives already multiplied by the reader's resolution scale: 20 in the file at scale
  // 2 is set as 40.
  if (name == "titleFontSize") return static_cast<Button*>(node)->setTitleFontSize(value);
  WidgetLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                          const stage::Color3B& value, DesignerReader* reader) {
  if (name == "titleColor") return static_cast<Button*>(node)->setTitleColor(value);
  WidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                                          const std::string& value, DesignerReader* reader) {
  if (name == "titleText") return static_cast<Button*>(node)->setTitleText(value);
  WidgetLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                           const std::string& value, DesignerReader* reader) {
  // Names count only within their kind. A "titleFontName" written as a plain string reaches
  // onHandlePropTypeString, which does not know it and passes it on.
  if (name == "titleFontName") return static_cast<Button*>(node)->setTitleFontName(value);
  WidgetLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                               stage::SpriteFrame* value, DesignerReader* reader) {
  auto* button = static_cast<Button*>(node);
  // The reader has already had the frame looked up by parsePropTypeSpriteFrame; the name only
  // decides which state of the button shows it.
  if (name == "normalSpriteFrame") return button->loadTextureNormal(value);
  if (name == "pressedSpriteFrame") return button->loadTexturePressed(value);
  if (name == "disabledSpriteFrame") return button->loadTextureDisabled(value);
  WidgetLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

}  // namespace designer
