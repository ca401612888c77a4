#pragma once

#include "libraries/kx-library/KXUiWidgetLoader.h"

namespace kx {

/// Loads the engine's layout with a solid background colour.
class UiLayoutLoader : public UiWidgetLoader {
public:
    static UiLayoutLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name, std::uint8_t value,
                              designer::DesignerReader* reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                const stage::Color3B& value, designer::DesignerReader* reader) override;

protected:
    UiLayoutLoader() = default;
};

} // namespace kx
