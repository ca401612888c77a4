/*
 * Declares the loader that turns designer descriptions into buttons. The reader calls createNode
 * once for a node, then one handler per property, chosen by the property's kind. Names a handler
 * does not know fall back to the widget loader, so a button takes the common widget properties
 * too.
 */
#pragma once

#include "platform/designer/WidgetLoader.h"

namespace designer {

// The engine's button: "normalSpriteFrame", "pressedSpriteFrame", "disabledSpriteFrame",
// "scale9Enabled", "pressedActionEnabled" (checks), "zoomScale" (float);
// the title: "titleText", "titleFontName", "titleFontSize", "titleColor".
class ButtonLoader : public WidgetLoader {
 public:
  // The constructor is protected, so outside code gets a loader from here.
  static ButtonLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                             DesignerReader* reader) override;
  void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                             DesignerReader* reader) override;
  // Receives lengths that the reader has already scaled, unlike onHandlePropTypeFloat, whose
  // values come as written in the file.
  void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                  DesignerReader* reader) override;
  void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                              const stage::Color3B& value, DesignerReader* reader) override;
  void onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                              const std::string& value, DesignerReader* reader) override;
  void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                               const std::string& value, DesignerReader* reader) override;
  void onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                   stage::SpriteFrame* value, DesignerReader* reader) override;

 protected:
  // Protected rather than private, so a derived loader can still be built on this one.
  ButtonLoader() = default;
};

}  // namespace designer
