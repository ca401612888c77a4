#include "libraries/kx-library/KXUiWidgetLoader.h"

#include "libraries/kx-library/KXUiWidgetCallback.h"
#include "platform/designer/DesignerReader.h"
#include "platform/stage/ui/Widget.h"

namespace kx {

using stage::ui::Widget;

namespace {

// The parent's size that percents refer to; none (and a log line) without a parent or with an
// empty one, where a percent would collapse the widget.
bool percentBase(stage::Node* parent, designer::DesignerReader* reader, const std::string& name, stage::Size& size) {
    if (parent == nullptr || parent->getContentSize().width <= 0 || parent->getContentSize().height <= 0) {
        reader->reportError("'" + name + "' in percent without a parent of some size: ignored");
        return false;
    }
    size = parent->getContentSize();
    return true;
}

} // namespace

UiWidgetLoader* UiWidgetLoader::loader() {
    auto* loader = new UiWidgetLoader();
    loader->autorelease();
    return loader;
}

stage::Node* UiWidgetLoader::createNode(stage::Node*, designer::DesignerReader*) {
    beginNode();
    return Widget::create();
}

void UiWidgetLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                    int value, designer::DesignerReader* reader) {
    auto* widget = static_cast<Widget*>(node);
    constexpr int Percent = 1;
    stage::Size base;
    if (name == "sizeType") {
        if (value != Percent) {
            widget->setSizeType(Widget::SizeType::Absolute);
        } else if (percentBase(parent, reader, name, base)) {
            widget->setSizeType(Widget::SizeType::Percent);
            const stage::Size& size = widget->getContentSize();
            widget->setSizePercent({size.width / base.width, size.height / base.height});
        }
    } else if (name == "positionType") {
        if (value != Percent) {
            widget->setPositionType(Widget::PositionType::Absolute);
        } else if (percentBase(parent, reader, name, base)) {
            widget->setPositionType(Widget::PositionType::Percent);
            const stage::Vec2& position = widget->getPosition();
            widget->setPositionPercent({position.x / base.width, position.y / base.height});
        }
    } else {
        NodeV3Loader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void UiWidgetLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                           designer::DesignerReader* reader) {
    auto* widget = static_cast<Widget*>(node);
    if (name == "enabled") {
        widget->setEnabled(value);
    } else if (name == "bright") {
        widget->setBright(value);
    } else if (name == "highlighted") {
        widget->setHighlighted(value);
    } else if (name == "ignoreContentAdaptWithSize") {
        widget->ignoreContentAdaptWithSize(value);
    } else if (name == "touchEnabled") {
        widget->setTouchEnabled(value);
    } else if (name == "swallowTouches") {
        widget->setSwallowTouches(value);
    } else if (name == "propagateTouchEvents") {
        widget->setPropagateTouchEvents(value);
    } else {
        NodeV3Loader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void UiWidgetLoader::onHandlePropTypeBlock(stage::Node* node, stage::Node* parent, const std::string& name,
                                           designer::BlockData* data, designer::DesignerReader* reader) {
    if (name != "block") {
        NodeV3Loader::onHandlePropTypeBlock(node, parent, name, data, reader);
        return;
    }
    if (data == nullptr) {
        return;
    }
    auto* widget = static_cast<Widget*>(node);
    detail::UiWidgetCallback* pending = detail::UiWidgetCallback::getInstance();
    if (pending->getActiveTouchCallback()) {
        widget->addTouchEventListener(pending->getActiveTouchCallback());
    } else if (pending->getActiveClickCallback()) {
        widget->addClickEventListener(pending->getActiveClickCallback());
    }
    pending->setActiveClickCallback(nullptr);
    pending->setActiveTouchCallback(nullptr);
}

} // namespace kx
