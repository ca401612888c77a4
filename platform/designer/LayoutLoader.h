#pragma once

#include "platform/designer/WidgetLoader.h"

namespace designer {

// The engine's layout widget: "backgroundColorType" (labelled integer: 1 solid),
// "backgroundColor" (colour) and "backgroundColorOpacity" (byte).
class LayoutLoader : public WidgetLoader {
 public:
  static LayoutLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                      DesignerReader* reader) override;
  void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                              const stage::Color3B& value, DesignerReader* reader) override;
  void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name, std::uint8_t value,
                            DesignerReader* reader) override;

 protected:
  LayoutLoader() = default;
};

}  // namespace designer
