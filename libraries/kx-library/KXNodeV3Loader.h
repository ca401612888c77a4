#pragma once

#include "platform/designer/NodeLoader.h"

namespace kx {

/// Loads plain nodes, with the z-order only when the file marks it as overridden. Each loader
/// object serves every node of its type in a reading: what it keeps between properties is reset
/// when the next node is created.
class NodeV3Loader : public designer::NodeLoader {
public:
    static NodeV3Loader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    void onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                 designer::DesignerReader* reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name, std::uint8_t value,
                              designer::DesignerReader* reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                const stage::Color3B& value, designer::DesignerReader* reader) override;

protected:
    NodeV3Loader() = default;
    /// Forgets what the previous node left; every createNode calls it first.
    virtual void beginNode();

private:
    bool localZOrderOverridden_ = false;
};

} // namespace kx
