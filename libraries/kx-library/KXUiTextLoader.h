#pragma once

#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/stage/Color3B.h"
#include "platform/stage/Size.h"

namespace kx {

/// Loads the engine's text widget. The shadow and outline parts are gathered and applied when their
/// blur radius or size arrives, which the files give last.
class UiTextLoader : public UiWidgetLoader {
public:
    static UiTextLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                               const stage::Vec2& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                              const stage::Size& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                    designer::DesignerReader* reader) override;
    void onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                 designer::DesignerReader* reader) override;
    void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                        designer::DesignerReader* reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name, std::uint8_t value,
                              designer::DesignerReader* reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                const stage::Color3B& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                              const std::string& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                 const std::string& value, designer::DesignerReader* reader) override;

protected:
    UiTextLoader() = default;
    void beginNode() override;

private:
    bool shadowEnabled_ = false;
    stage::Color3B shadowColor_;
    std::uint8_t shadowOpacity_ = 255;
    stage::Size shadowOffset_;
    int shadowBlurRadius_ = 0;
    bool outlineEnabled_ = false;
    stage::Color3B outlineColor_;
    std::uint8_t outlineOpacity_ = 255;
    int outlineSize_ = 0;
};

} // namespace kx
