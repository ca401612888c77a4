/*
 * Makes a ButtonEx for a designer node and handles the one float property that the base loader is
 * not left to deal with.
 */
#include "libraries/kx-library/KXButtonLoader.h"

#include "libraries/kx-library/KXButtonEx.h"

namespace kx {

ButtonLoader* ButtonLoader::loader() {
    auto* loader = new ButtonLoader();
    loader->autorelease();
    return loader;
}

stage::Node* ButtonLoader::createNode(stage::Node*, designer::DesignerReader*) {
    beginNode();
    return detail::ButtonEx::create();
}

void ButtonLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                         designer::DesignerReader* reader) {
    if (name == "pressedSpriteFrameBrightness") {
        // The cast is unchecked and relies on the node being the ButtonEx that createNode
        // returned.
        static_cast<detail::ButtonEx*>(node)->pressedStateBrightness(value);
        return;
    }
    UiButtonLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

} // namespace kx
