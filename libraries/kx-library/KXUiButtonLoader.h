#pragma once

#include <string>

#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/stage/ui/Widget.h"

namespace kx {

/// Loads the engine's button. A state picture is loaded only when the file enables sprite frames
/// before it; a sheet named by several buttons of one reading is loaded once.
class UiButtonLoader : public UiWidgetLoader {
public:
    static UiButtonLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    stage::SpriteFrame* parsePropTypeSpriteFrame(stage::Node* node, stage::Node* parent,
                                                 designer::DesignerReader* reader,
                                                 const std::string& propertyName) override;
    void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                               const stage::Vec2& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                    designer::DesignerReader* reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                     stage::SpriteFrame* value, designer::DesignerReader* reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                const stage::Color3B& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                                const std::string& value, designer::DesignerReader* reader) override;
    void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                 const std::string& value, designer::DesignerReader* reader) override;

protected:
    UiButtonLoader() = default;
    void beginNode() override;

private:
    bool spriteFrameEnabled_ = false;
    std::string textureName_;
    stage::ui::Widget::TextureResType textureType_ = stage::ui::Widget::TextureResType::Local;
};

} // namespace kx
