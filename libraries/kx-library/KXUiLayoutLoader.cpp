#include "libraries/kx-library/KXUiLayoutLoader.h"

#include "platform/stage/ui/Layout.h"

namespace kx {

using stage::ui::Layout;

UiLayoutLoader* UiLayoutLoader::loader() {
    auto* loader = new UiLayoutLoader();
    loader->autorelease();
    return loader;
}

stage::Node* UiLayoutLoader::createNode(stage::Node*, designer::DesignerReader*) {
    beginNode();
    Layout* layout = Layout::create();
    layout->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    return layout;
}

void UiLayoutLoader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                                          std::uint8_t value, designer::DesignerReader* reader) {
    if (name == "backgroundColorOpacity") {
        static_cast<Layout*>(node)->setBackGroundColorOpacity(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void UiLayoutLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                            const stage::Color3B& value, designer::DesignerReader* reader) {
    if (name == "backgroundColor") {
        static_cast<Layout*>(node)->setBackGroundColor(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

} // namespace kx
