#pragma once

#include "libraries/kx-library/KXNodeV3Loader.h"

namespace kx {

/// Loads the engine's UI widget; its "block" installs the handler that a resolver left pending.
class UiWidgetLoader : public NodeV3Loader {
public:
    static UiWidgetLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                        designer::DesignerReader* reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeBlock(stage::Node* node, stage::Node* parent, const std::string& name,
                               designer::BlockData* data, designer::DesignerReader* reader) override;

protected:
    UiWidgetLoader() = default;
};

} // namespace kx
