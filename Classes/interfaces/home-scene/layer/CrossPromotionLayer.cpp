/*
 * Slides a panel of promotion tiles in from the right edge of the window and back out. Loading
 * places it closed and fills it with the light on its handle and the tiles; entering the scene
 * adds the dim layer and the touch listener, and leaving takes both away. The handle and a touch
 * off the panel's widgets both go through slide(), which moves the panel and only at the end of
 * the motion flips shown_ through setShown(). moving_ blocks a second slide in between, and shown_
 * also decides whether the listener claims touches.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.h"

#include <algorithm>
#include <array>
#include <new>

#include "Classes/common/CrossPromotion.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/PromotionButton.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/Ease.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveTo.h"
#include "platform/stage/RepeatForever.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/gl/ClippingNode.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/layer/CrossPromotionLayer";
constexpr const char* kAnalyticsCategory = "Cross promotion layer";
// Seconds: a crossing of 1.2 and a pause of 1.5 make the light come round every 2.7.
constexpr float kSweepDuration = 1.2f;
constexpr float kSweepPause = 1.5f;

// The arguments of one PromotionButton, handed over unchanged by addTiles().
struct Tile {
    const char* titleKey;
    const char* iconFrame;
    CrossPromotion promotion;
};

// The order here is the order on screen, left to right and then down. The array's length is part
// of its type and has to grow with a new entry.
constexpr std::array<Tile, 4> kTiles{{
    {"cross_promotion_phom", "promotion-phom.png", CrossPromotion::Phom},
    {"cross_promotion_mau_binh", "promotion-mau-binh.png", CrossPromotion::MauBinh},
    {"cross_promotion_co_tuong", "promotion-co-tuong.png", CrossPromotion::CoTuong},
    {"cross_promotion_xi_to", "promotion-xi-to.png", CrossPromotion::XiTo},
}};

} // namespace

CrossPromotionLayer* CrossPromotionLayer::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<CrossPromotionLayer>(ClassName)
        .addMultilingualLabel()
        .addScrollView()
        .read<CrossPromotionLayer>(FileName);
}

CrossPromotionLayer* CrossPromotionLayer::create() {
    return stage::initializedOrNull(new (std::nothrow) CrossPromotionLayer());
}

void CrossPromotionLayer::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    // At rest the panel lies just beyond the right edge, closed.
    setPositionX(stage::Director::getInstance()->getWinSize().width);
    addLightSweep();
    addTiles();
}

// Runs a strip of light across the handle again and again. Without the handle or the light's
// sprite frame the panel simply goes without it.
void CrossPromotionLayer::addLightSweep() {
    if (activeButton_ == nullptr) {
        return;
    }
    stage::Sprite* light = stage::Sprite::createWithSpriteFrameName(LightFrame);
    if (light == nullptr) {
        return;
    }
    light->setBlendFunc(stage::BlendFunc::additive());
    const stage::Size handle = activeButton_->getContentSize();
    // The rectangle is the stencil, as large as the handle: it isn't seen itself but limits where
    // the light is drawn, so that the light doesn't show outside the handle on its way in and out.
    auto* clip = stage::ClippingNode::create(
        stage::LayerColor::create(stage::Color4B(255, 255, 255, 255), handle.width, handle.height));
    clip->addChild(light);
    activeButton_->addChild(clip);

    const float lightWidth = light->getContentSize().width;
    // Both ends lie half a light's width outside the handle, so the light is out of sight when it
    // jumps back. With a handle 100 wide and a light 40 wide it travels from -20 to 120.
    const stage::Vec2 start(-lightWidth / 2, handle.height / 2);
    const stage::Vec2 end(handle.width + lightWidth / 2, handle.height / 2);
    light->setPosition(start);
    // MoveTo goes to an absolute point, so without the reset at the end the second round would
    // start at its own target and stand still. The raw pointer in the callback holds because the
    // action runs on the light itself.
    light->runAction(stage::RepeatForever::create(stage::Sequence::create({
        stage::MoveTo::create(kSweepDuration, end),
        stage::DelayTime::create(kSweepPause),
        stage::CallFunc::create([light, start] { light->setPosition(start); }),
    })));
}

// Works in two passes: the first creates the tiles and finds the largest width and height, the
// second places them, since the row height must be known before any tile gets its position.
void CrossPromotionLayer::addTiles() {
    if (itemContainerWidget_ == nullptr) {
        return;
    }
    itemContainerWidget_->setDirection(stage::ui::ScrollView::Direction::Vertical);
    itemContainerWidget_->setBounceEnabled(true);

    std::vector<PromotionButton*> tiles;
    stage::Size tileSize;
    for (const Tile& tile : kTiles) {
        // A tile that can't be created is left out, and the later ones move up without a gap,
        // because positions count only the tiles created.
        if (PromotionButton* button = PromotionButton::createNode(tile.titleKey, tile.iconFrame, tile.promotion)) {
            tiles.push_back(button);
            tileSize.width = std::max(tileSize.width, button->getContentSize().width);
            tileSize.height = std::max(tileSize.height, button->getContentSize().height);
        }
    }
    const stage::Size view = itemContainerWidget_->getContentSize();
    // Rounds up, so that a last row that isn't full still gets its height: 3 or 4 tiles make 2
    // rows, none make 0.
    const auto rows = static_cast<unsigned>((tiles.size() + TilesPerRow - 1) / TilesPerRow);
    itemContainerWidget_->setInnerContainerSize(stage::Size(view.width, static_cast<float>(rows) * tileSize.height));
    // The inner container never gets smaller than the view: the rows start at its top.
    const float top = itemContainerWidget_->getInnerContainerSize().height;
    const float columnWidth = view.width / static_cast<float>(TilesPerRow);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const auto column = static_cast<float>(index % TilesPerRow);
        const auto row = static_cast<float>(index / TilesPerRow);
        tiles[index]->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
        // The centre of the tile's cell, counted down from the top because y grows upwards. In a
        // view 300 wide the fourth tile (index 3) has column 1 and row 1, so x is 225 and y is one
        // and a half tile heights below the top.
        tiles[index]->setPosition((column + 0.5f) * columnWidth, top - (row + 0.5f) * tileSize.height);
        itemContainerWidget_->addChild(tiles[index]);
    }
}

void CrossPromotionLayer::onEnter() {
    Widget::onEnter();
    DialogHelpers::trackScreen("CrossPromotion layer");

    DialogHelpers::placeDimLayerBehind(this, dimLayer_);
    if (touchListener_ == nullptr) {
        touchListener_ = stage::EventListenerTouchOneByOne::create();
        touchListener_->setSwallowTouches(true);
        // Claims a touch only while the panel is shown, and then swallows it; while closed, it
        // lets the touch go on to the screen beneath.
        touchListener_->onTouchBegan = [this](stage::Touch*, stage::Event*) { return shown_; };
        touchListener_->onTouchEnded = [this](stage::Touch*, stage::Event*) {
            // The panel may have closed through its handle since the touch began.
            if (shown_) {
                slide();
            }
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
    // Comes last to bring the dim layer, just put in place, and the arrow in line with the state
    // kept from before.
    setShown(shown_);
}

void CrossPromotionLayer::onExit() {
    DialogHelpers::dropDimLayerOnExit(this, dimLayer_);
    if (touchListener_ != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener_);
        // Cleared so that the next onEnter() creates and registers a new listener instead of
        // taking this one for still active.
        touchListener_ = nullptr;
    }
    Widget::onExit();
}

void CrossPromotionLayer::resume() {
    Widget::resume();
    DialogHelpers::trackScreen("Cross promotion layer");
}

void CrossPromotionLayer::onActiveButtonPressed() {
    DialogHelpers::playClickSound();
    ServiceLocator::getAnalytics()->trackEvent(kAnalyticsCategory, "Action button", "", -1);
    slide();
}

// Moves the panel to the opposite state. shown_ keeps its old value until the motion ends, so a
// call in between would only aim at the same target again; it is dropped.
void CrossPromotionLayer::slide() {
    if (moving_) {
        return;
    }
    moving_ = true;
    const float windowWidth = stage::Director::getInstance()->getWinSize().width;
    // Closed puts the left edge at the window's right edge, shown puts it one panel width further
    // in: in a window 960 wide, a panel of 300 goes between 960 and 660.
    const float targetX = shown_ ? windowWidth : windowWidth - getContentSize().width;
    runAction(stage::Sequence::create({
        stage::EaseElasticOut::create(stage::MoveTo::create(SlideDuration, stage::Vec2(targetX, getPositionY()))),
        stage::CallFunc::create([this] {
            // Runs once the panel has arrived, so the dimming and the arrow change after the
            // motion and not during it.
            moving_ = false;
            setShown(!shown_);
        }),
    }));
}

// Sets the state and what depends on it together; change shown_ through here, or the dimming and
// the arrow fall out of step. Calling it with the current value is fine and just applies it again.
void CrossPromotionLayer::setShown(bool shown) {
    shown_ = shown;
    if (dimLayer_) {
        dimLayer_->setVisible(shown);
    }
    // The handle's arrow points the way the panel will go: in while closed, out while shown.
    if (arrow_ != nullptr) {
        arrow_->setFlippedX(shown);
    }
}

bool CrossPromotionLayer::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // These names must match those in the layout file to the letter; unlike the fields, they have
    // no trailing underscore.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("activeButton", activeButton_)
        .bind("itemContainerWidget", itemContainerWidget_)
        .bind("arrow", arrow_)
        .isHandled();
}

designer::MenuHandler CrossPromotionLayer::onResolveMenuItemSelector(stage::Ref* target,
                                                                     const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("CrossPromotionLayer::onActiveButtonPressed", [this](stage::Ref*) { onActiveButtonPressed(); })
        .getSelector();
}

designer::ControlHandler CrossPromotionLayer::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
