/*
 * Rebuilds the engine's button around an inner container that holds the state pictures, the title
 * and the children added by callers. initRenderer sets this structure up, and the child methods
 * then forward to the container. Each visit first runs adaptRenderers, which shows a state again
 * if its picture needs fitting; the state handlers choose the picture, its saturation and the
 * container's scale. Touch handlers keep the current touch and event in members while the engine's
 * handler runs, which is how the phase callbacks receive them.
 */
#include "libraries/kx-library/KXButtonEx.h"

#include <climits>

#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDialogComponent.h"
#include "libraries/kx-library/KXScale9SpriteWithHsv.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/ScaleTo.h"
#include "platform/stage/TargetedAction.h"
#include "platform/stage/Touch.h"
#include "platform/stage/gl/Label.h"

namespace kx::detail {

namespace {
constexpr const char* Source = "libraries/kx-library/KXButtonEx";
}

ButtonEx* ButtonEx::create() {
    auto* button = new ButtonEx();
    // Until autorelease is called nobody else owns the button, so a failed init has to delete it
    // here.
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           TextureResType type) {
    auto* button = new ButtonEx();
    if (!button->init(normal, pressed, disabled, type)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ButtonEx::~ButtonEx() = default;

std::string ButtonEx::getDescription() const {
    return "kx::ButtonEx";
}

bool ButtonEx::init() {
    return Button::init();
}

bool ButtonEx::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type) {
    if (!Button::init()) {
        return false;
    }
    loadTextures(normal, pressed, disabled, type);
    setScale9Enabled(true);
    return true;
}

void ButtonEx::initRenderer() {
    // The base runs first, because it makes the title and the parts that are taken apart below.
    Button::initRenderer();
    // The engine's parts are replaced: the title moves into the container, the renderers by
    // colour-matrix ones.
    stage::RefPtr<stage::Label> title(titleRenderer_);
    // Iterates over a copy, since removing a part changes the button's own list. The title is
    // among the parts removed; the reference above keeps it alive until the container takes it.
    for (stage::Node* part : std::vector<stage::Node*>(getProtectedChildren())) {
        removeProtectedChild(part);
    }
    // The renderer getters cast these three members without a check, so they must stay
    // Scale9SpriteWithHsv objects.
    normalRenderer_ = Scale9SpriteWithHsv::create();
    pressedRenderer_ = Scale9SpriteWithHsv::create();
    disabledRenderer_ = Scale9SpriteWithHsv::create();

    container_ = stage::ui::Widget::create();
    container_->ignoreContentAdaptWithSize(false);
    container_->setSwallowTouches(false);
    container_->setPropagateTouchEvents(true);
    container_->setFocusEnabled(false);
    // Percent position and size keep the container centred on the button and as large as it,
    // whatever size the button is given later.
    container_->setPositionType(PositionType::Percent);
    container_->setPositionPercent({0.5f, 0.5f});
    container_->setSizeType(SizeType::Percent);
    container_->setSizePercent({1.0f, 1.0f});
    addProtectedChild(container_, INT_MIN);

    for (stage::Scale9Sprite* renderer : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
        renderer->setRenderingType(stage::Scale9Sprite::RenderingType::Simple);
        // The negative order draws the pictures beneath the title.
        container_->addProtectedChild(renderer, -2, -1);
    }
    container_->addProtectedChild(titleRenderer_);

    // This node is never seen; it only runs the zoom action, whose target is the container. Its
    // dialog component keeps the zoom going where the container's own actions could be paused.
    actionNode_ = stage::Node::create();
    actionNode_->setVisible(false);
    actionNode_->addComponent(dialog::DialogComponent::create());
    container_->addProtectedChild(actionNode_);
}

void ButtonEx::setContentSize(const stage::Size& size) {
    Widget::setContentSize(size);
}

// Callers' children go into the container so that they zoom with the button. This and the other
// forwarding methods need initRenderer to have run, except where they test container_ for null.
void ButtonEx::addChild(stage::Node* child, int localZOrder, int tag) {
    container_->addChild(child, localZOrder, tag);
}

void ButtonEx::addChild(stage::Node* child, int localZOrder, const std::string& name) {
    container_->addChild(child, localZOrder, name);
}

stage::Node* ButtonEx::getChildByTag(int tag) const {
    return container_->getChildByTag(tag);
}

stage::Node* ButtonEx::getChildByName(const std::string& name) const {
    return container_->getChildByName(name);
}

const std::vector<stage::Node*>& ButtonEx::getChildren() const {
    // The cast selects the const overload; container_ points to a non-const widget even inside a
    // const method.
    return static_cast<const stage::ui::Widget*>(container_)->getChildren();
}

std::vector<stage::Node*>& ButtonEx::getChildren() {
    return container_->getChildren();
}

std::size_t ButtonEx::getChildrenCount() const {
    return container_->getChildrenCount();
}

void ButtonEx::removeChild(stage::Node* child, bool cleanup) {
    container_->removeChild(child, cleanup);
}

void ButtonEx::removeAllChildrenWithCleanup(bool cleanup) {
    container_->removeAllChildrenWithCleanup(cleanup);
}

void ButtonEx::reorderChild(stage::Node* child, int localZOrder) {
    // The engine's own parts, before the container exists, are the button's too.
    if (container_ == nullptr || child == container_) {
        // The container is a child of the button and not of itself, so its own reordering belongs
        // to the base.
        Button::reorderChild(child, localZOrder);
        return;
    }
    container_->reorderChild(child, localZOrder);
}

void ButtonEx::sortAllChildren() {
    container_->sortAllChildren();
}

void ButtonEx::visit(stage::Renderer& renderer, const stage::Mat4& parentTransform, std::uint32_t parentFlags) {
    // Done before drawing, so a changed picture or state already shows in this frame. The call
    // after it goes to Widget directly and skips Button.
    adaptRenderers();
    Widget::visit(renderer, parentTransform, parentFlags);
}

void ButtonEx::setCascadeOpacityEnabled(bool enabled) {
    Button::setCascadeOpacityEnabled(enabled);
    // The check lets the setter run before initRenderer has made the container.
    if (container_ != nullptr) {
        container_->setCascadeOpacityEnabled(enabled);
    }
}

void ButtonEx::setCascadeColorEnabled(bool enabled) {
    Button::setCascadeColorEnabled(enabled);
    if (container_ != nullptr) {
        container_->setCascadeColorEnabled(enabled);
    }
}

bool ButtonEx::hitTest(const stage::Vec2& worldPoint) const {
    return container_->hitTest(worldPoint);
}

template <typename Handler>
void ButtonEx::recordTouch(stage::Touch* touch, stage::Event* event, Handler handler) {
    if (touch_ != nullptr) {
        KX_ASSERTION_LINE(Source, "recordTouch");
    }
    // A handler may drop the last reference to the button; without this one, clearing the members
    // afterwards would write to a deleted object.
    stage::RefPtr<ButtonEx> keep(this);
    touch_ = touch;
    event_ = event;
    handler();
    touch_ = nullptr;
    event_ = nullptr;
}

bool ButtonEx::onTouchBegan(stage::Touch* touch, stage::Event* event) {
    bool taken = false;
    // recordTouch returns nothing, so the base's answer comes out through the captured variable.
    recordTouch(touch, event, [&] { taken = Button::onTouchBegan(touch, event); });
    return taken;
}

void ButtonEx::onTouchMoved(stage::Touch* touch, stage::Event* event) {
    // A move event without movement is dropped here, so it reaches neither the base nor a Moved
    // callback.
    if (touch->getDelta() == stage::Vec2()) {
        return;
    }
    recordTouch(touch, event, [&] { Button::onTouchMoved(touch, event); });
}

void ButtonEx::onTouchEnded(stage::Touch* touch, stage::Event* event) {
    recordTouch(touch, event, [&] { Button::onTouchEnded(touch, event); });
}

void ButtonEx::setScale9Enabled(bool enabled) {
    Button::setScale9Enabled(enabled);
}

void ButtonEx::pressedStateBrightness(float value) {
    // Changes the pressed picture only and is not remembered in brightness_; a later setBrightness
    // with a new value replaces it.
    getRendererClicked()->setBrightness(value);
}

void ButtonEx::setSaturation(float value) {
    if (value == saturation_) {
        return;
    }
    saturation_ = value;
    // A disabled button may be showing the normal picture in grey, which must not regain colour
    // here. With 0.5 set while disabled, the picture stays at 0 until onPressStateChangedToNormal
    // applies the stored 0.5.
    if (isBright()) {
        getRendererNormal()->setSaturation(value);
    }
    getRendererClicked()->setSaturation(value);
}

void ButtonEx::setBrightness(float value) {
    if (value == brightness_) {
        return;
    }
    brightness_ = value;
    getRendererNormal()->setBrightness(value);
    getRendererClicked()->setBrightness(value);
}

Scale9SpriteWithHsv* ButtonEx::getRendererNormal() const {
    return static_cast<Scale9SpriteWithHsv*>(normalRenderer_);
}

Scale9SpriteWithHsv* ButtonEx::getRendererClicked() const {
    return static_cast<Scale9SpriteWithHsv*>(pressedRenderer_);
}

Scale9SpriteWithHsv* ButtonEx::getRendererDisabled() const {
    return static_cast<Scale9SpriteWithHsv*>(disabledRenderer_);
}

void ButtonEx::setTouchPhaseCallback(TouchEventType phase, TouchHandler handler) {
    // The engine's listener gets only a sender and a phase, so touch and event come from the
    // members that recordTouch fills. Both are null if the phase is reported outside recordTouch.
    addTouchEventListener([this, phase, handler = std::move(handler)](stage::Ref*, TouchEventType type) {
        if (type == phase && handler) {
            handler(touch_, event_);
        }
    });
}

void ButtonEx::setTouchBeganCallback(TouchHandler handler) {
    setTouchPhaseCallback(TouchEventType::Began, std::move(handler));
}

void ButtonEx::setTouchMovedCallback(TouchHandler handler) {
    setTouchPhaseCallback(TouchEventType::Moved, std::move(handler));
}

void ButtonEx::setTouchEndedCallback(TouchHandler handler) {
    setTouchPhaseCallback(TouchEventType::Ended, std::move(handler));
}

const ButtonEx::HitTester& ButtonEx::getDefaultHitTester() {
    static const HitTester tester = [](stage::Touch* touch, stage::Node* node) {
        // A node scaled to zero, for example, has no inverse transform, so the touch cannot be
        // mapped into it and counts as a miss.
        if (!node->getNodeToWorldAffineTransform().isInvertible()) {
            return false;
        }
        const stage::Vec2 local = node->convertToNodeSpace(touch->getLocation());
        const stage::Size& size = node->getContentSize();
        // The edges belong to the node: in a size of 100 by 40 the point (100, 40) hits and
        // (100.5, 40) misses.
        return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    };
    return tester;
}

void ButtonEx::hideRenderers() {
    for (stage::Scale9Sprite* renderer : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
        renderer->setVisible(false);
    }
}

void ButtonEx::zoomTo(float scale, bool animated) {
    // A zoom still running would go on changing the scale and override the new target, so it is
    // stopped in either case.
    actionNode_->stopAllActions();
    if (animated) {
        actionNode_->runAction(stage::TargetedAction::create(container_, stage::ScaleTo::create(zoomingDuration_, scale)));
    } else {
        container_->setScale(scale);
    }
}

void ButtonEx::onPressStateChangedToNormal() {
    hideRenderers();
    if (normalTextureLoaded_) {
        normalRenderer_->setVisible(true);
        // Puts the chosen saturation back after a disabled state may have turned this same picture
        // grey.
        getRendererNormal()->setSaturation(saturation_);
    }
    zoomTo(1.0f, pressedActionEnabled_);
}

void ButtonEx::onPressStateChangedToPressed() {
    hideRenderers();
    if (pressedTextureLoaded_) {
        pressedRenderer_->setVisible(true);
    } else if (normalTextureLoaded_) {
        normalRenderer_->setVisible(true);
        getRendererNormal()->setSaturation(saturation_);
    }
    // With a zoomScale_ of 0.1 the container goes to 1.1, over the zooming duration if the pressed
    // action is enabled and at once if not.
    zoomTo(1.0f + zoomScale_, pressedActionEnabled_);
}

void ButtonEx::onPressStateChangedToDisabled() {
    hideRenderers();
    if (disabledTextureLoaded_) {
        disabledRenderer_->setVisible(true);
    } else if (normalTextureLoaded_) {
        normalRenderer_->setVisible(true);
        // Zero saturation makes the grey look; saturation_ keeps its value so that the other
        // states can restore it.
        getRendererNormal()->setSaturation(0.0f);
    }
    zoomTo(1.0f, false);
}

void ButtonEx::adaptRenderers() {
    // Has to come before the flag is switched off, because the state handlers it calls read
    // pressedActionEnabled_ to decide whether to animate.
    updateTexture();
    // The container zooms; the engine's fitting must not zoom the renderers as well.
    const bool pressedAction = pressedActionEnabled_;
    pressedActionEnabled_ = false;
    Button::adaptRenderers();
    pressedActionEnabled_ = pressedAction;
}

void ButtonEx::updateTexture() {
    // At most one of the three can hold: the first two need different bright styles, and the third
    // needs the button not to be bright. The sum below checks this, each bool counting as 0 or 1.
    const bool normal = isBright() && getBrightStyle() == BrightStyle::Normal && normalTextureAdaptDirty_;
    const bool pressed = isBright() && getBrightStyle() == BrightStyle::Highlight && pressedTextureAdaptDirty_;
    const bool disabled = !isBright() && disabledTextureAdaptDirty_;
    if (normal + pressed + disabled > 1) {
        KX_ASSERTION_LINE(Source, "updateTexture");
    }
    if (normal) {
        onPressStateChangedToNormal();
    } else if (pressed) {
        onPressStateChangedToPressed();
    } else if (disabled) {
        onPressStateChangedToDisabled();
    }
}

stage::ui::Widget* ButtonEx::createCloneInstance() {
    return create();
}

void ButtonEx::copySpecialProperties(stage::ui::Widget* model) {
    Button::copySpecialProperties(model);
    // A model of another button type has no zooming duration to copy and passes on only the base's
    // properties.
    if (auto* button = dynamic_cast<ButtonEx*>(model)) {
        zoomingDuration_ = button->zoomingDuration_;
    }
}

} // namespace kx::detail
