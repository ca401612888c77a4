#pragma once

#include <cstdint>
#include <string>

#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace stage

namespace dravlon {

// The panel of the maker's other apps, read from "home-scene/layers/CrossPromotionLayer". It
// rests beyond the right edge of the window with only its handle showing; the handle slides it
// in and out. While it is shown, the screen beneath is dimmed and a touch anywhere off its
// widgets closes it.
class CrossPromotionLayer : public stage::ui::Widget,
                            public designer::NodeLoaderListener,
                            public designer::MemberAssigner,
                            public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "home-scene/layers/CrossPromotionLayer";
    static constexpr const char* ClassName = "CrossPromotionLayer";
    static constexpr const char* LightFrame = "light.png";
    static constexpr float SlideDuration = 0.1f;
    static constexpr unsigned TilesPerRow = 2;
    static constexpr std::uint8_t DimOpacity = 100;

    // The panel, loaded; null when the file has no root of this class.
    static CrossPromotionLayer* openNode();
    // For the loader only.
    static CrossPromotionLayer* create();

    void onActiveButtonPressed();
    bool isShown() const { return shown_; }
    bool isMoving() const { return moving_; }

    void onEnter() override;
    void onExit() override;
    void resume() override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::Button* getActiveButton() const { return activeButton_; }
    stage::ui::ScrollView* getItemContainer() const { return itemContainerWidget_; }
    stage::LayerColor* getDimLayer() const { return dimLayer_.get(); }
    stage::Sprite* getArrow() const { return arrow_; }

protected:
    CrossPromotionLayer() = default;

private:
    void addLightSweep();
    void addTiles();
    void slide();
    void setShown(bool shown);

    stage::ui::Button* activeButton_ = nullptr;
    stage::ui::ScrollView* itemContainerWidget_ = nullptr;
    stage::Sprite* arrow_ = nullptr;
    bool shown_ = false;
    bool moving_ = false;
    stage::RefPtr<stage::LayerColor> dimLayer_;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
};

} // namespace dravlon
