/*
 * Creates plain nodes and applies the properties that a reader hands over one by one. Each handler
 * deals with the names it knows and passes the others to the base loader. The handlers share one
 * flag: a check property sets it, the integer handler consults it, and creating a node clears it.
 */
#include "libraries/kx-library/KXNodeV3Loader.h"

#include "platform/stage/Node.h"

namespace kx {

NodeV3Loader* NodeV3Loader::loader() {
    auto* loader = new NodeV3Loader();
    loader->autorelease();
    return loader;
}

stage::Node* NodeV3Loader::createNode(stage::Node*, designer::DesignerReader*) {
    // Without this reset, a node whose data lacks the override mark would inherit the mark of the
    // node loaded before it.
    beginNode();
    return stage::Node::create();
}

void NodeV3Loader::beginNode() {
    localZOrderOverridden_ = false;
}

void NodeV3Loader::onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                           designer::DesignerReader* reader) {
    if (name == "localZOrder") {
        // The mark must have arrived before the value. A z-order of 5 is applied after a true
        // mark; with no mark or a false one it is dropped and the node keeps its own order.
        if (localZOrderOverridden_) {
            node->setLocalZOrder(value);
        }
        // Returns in both cases, so that an ignored z-order does not reach the base loader as an
        // unknown name.
        return;
    }
    NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void NodeV3Loader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                         designer::DesignerReader* reader) {
    if (name == "localZOrderOverridden") {
        localZOrderOverridden_ = value;
    } else if (name == "cascadeColorEnabled") {
        node->setCascadeColorEnabled(value);
    } else if (name == "cascadeOpacityEnabled") {
        node->setCascadeOpacityEnabled(value);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void NodeV3Loader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                                        std::uint8_t value, designer::DesignerReader* reader) {
    if (name == "opacity") {
        node->setOpacity(value);
        return;
    }
    NodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void NodeV3Loader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                          const stage::Color3B& value, designer::DesignerReader* reader) {
    if (name == "color") {
        node->setColor(value);
        return;
    }
    NodeLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

} // namespace kx
