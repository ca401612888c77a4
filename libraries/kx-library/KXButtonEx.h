/*
 * Declares a button whose visible content sits one level deeper than in the engine's own. Callers
 * who add, find, count or remove children work on the inner container without noticing it, while
 * the engine keeps driving the button through the overridden touch, state and fitting hooks. The
 * pointers to container and action node stay null until initRenderer, so the hooks that can run
 * earlier have to allow for that.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/stage/ui/Button.h"

namespace kx {
class Scale9SpriteWithHsv;
}

namespace kx::detail {

/// The button of every screen: its state pictures are drawn through a colour matrix (a disabled
/// button without its own picture is grey), everything it shows lives in an inner container that
/// zooms when pressed, and the zoom runs on an action node that the dialog stack never pauses.
class ButtonEx : public stage::ui::Button {
public:
    using TouchHandler = std::function<void(stage::Touch*, stage::Event*)>;
    using HitTester = std::function<bool(stage::Touch*, stage::Node*)>;

    static ButtonEx* create();
    static ButtonEx* create(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "", TextureResType type = TextureResType::Local);
    ~ButtonEx() override;
    std::string getDescription() const override;
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type) override;

    void setContentSize(const stage::Size& size) override;
    // Overriding some overloads would hide the base's others, so the using declarations bring them
    // back.
    void addChild(stage::Node* child, int localZOrder, int tag) override;
    void addChild(stage::Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    stage::Node* getChildByTag(int tag) const override;
    stage::Node* getChildByName(const std::string& name) const override;
    using Node::getChildByName;
    const std::vector<stage::Node*>& getChildren() const override;
    std::vector<stage::Node*>& getChildren() override;
    std::size_t getChildrenCount() const override;
    void removeChild(stage::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(stage::Node* child, int localZOrder) override;
    void sortAllChildren() override;
    void visit(stage::Renderer& renderer, const stage::Mat4& parentTransform, std::uint32_t parentFlags) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    void setCascadeColorEnabled(bool enabled) override;
    /// The container's test: the touch area zooms with it.
    bool hitTest(const stage::Vec2& worldPoint) const override;
    bool onTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchEnded(stage::Touch* touch, stage::Event* event) override;
    void setScale9Enabled(bool enabled) override;

    // The zoom sets this widget's scale, so a scale given to it from outside lasts only until the
    // next change of state.
    stage::ui::Widget* getContainer() { return container_; }
    const stage::ui::Widget* getContainer() const { return container_; }
    // Takes effect with the next zoom; one already running keeps the duration it started with.
    void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }
    float getZoomingDuration() const { return zoomingDuration_; }
    void pressedStateBrightness(float value);
    void setSaturation(float value);
    void setBrightness(float value);
    Scale9SpriteWithHsv* getRendererNormal() const;
    Scale9SpriteWithHsv* getRendererClicked() const;
    Scale9SpriteWithHsv* getRendererDisabled() const;
    void setTouchBeganCallback(TouchHandler handler);
    void setTouchMovedCallback(TouchHandler handler);
    void setTouchEndedCallback(TouchHandler handler);
    static const HitTester& getDefaultHitTester();

protected:
    // Not public, because a button is usable only after init and is handed out autoreleased;
    // create does both.
    ButtonEx() = default;
    void initRenderer() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void adaptRenderers() override;
    stage::ui::Widget* createCloneInstance() override;
    void copySpecialProperties(stage::ui::Widget* model) override;
    /// Shows the state whose picture was newly loaded again.
    virtual void updateTexture();

private:
    void hideRenderers();
    void zoomTo(float scale, bool animated);
    void setTouchPhaseCallback(TouchEventType phase, TouchHandler handler);
    // Can be defined in the source file because only the touch handlers there use it.
    template <typename Handler>
    void recordTouch(stage::Touch* touch, stage::Event* event, Handler handler);

    // The saturation of an enabled button. The normal picture may be at 0 meanwhile, when it
    // stands in for a disabled one.
    float saturation_ = 1.0f;
    // The last value given to setBrightness; the pressed picture can differ through
    // pressedStateBrightness.
    float brightness_ = 0.0f;
    float zoomingDuration_ = 0.05f;
    // Set only while recordTouch runs a handler and null otherwise, so neither pointer outlives
    // the event it came with.
    stage::Touch* touch_ = nullptr;
    stage::Event* event_ = nullptr;
    stage::ui::Widget* container_ = nullptr;
    // Runs the zoom on behalf of container_, so stopping its actions stops the zoom.
    stage::Node* actionNode_ = nullptr;
};

} // namespace kx::detail
