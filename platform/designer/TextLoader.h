#pragma once

#include "platform/designer/WidgetLoader.h"

namespace designer {

// The engine's text widget: "string" (text), "fontName" (font), "fontSize" (scaled float),
// "textColor" (colour), "textAreaSize" (size), "textHorizontalAlignment" and
// "textVerticalAlignment" (labelled integers), "touchScaleChangeEnabled" (check).
class TextLoader : public WidgetLoader {
 public:
  static TextLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                            const std::string& value, DesignerReader* reader) override;
  void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                               const std::string& value, DesignerReader* reader) override;
  void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                  DesignerReader* reader) override;
  void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                              const stage::Color3B& value, DesignerReader* reader) override;
  void onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                            const stage::Size& value, DesignerReader* reader) override;
  void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                      DesignerReader* reader) override;
  void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                             DesignerReader* reader) override;

 protected:
  TextLoader() = default;
};

}  // namespace designer
