#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/interfaces/shop-scene/MarketPurchase.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
}
namespace stage::ui {
class Button;
}

namespace dravlon {

class PendingIndicator;

// One card style for sale, read from "shop-dialog/CardStyleItem": a front card and two backs,
// the no-ads mark when the style brings it, and a buy button titled with the market price, or
// "bought" and disabled once the style is owned. A completed purchase says so and the row shows
// it as bought once the message is closed.
class CardStyleItem : public stage::ui::Widget,
                      public designer::NodeLoaderListener,
                      public designer::MemberAssigner,
                      public designer::SelectorResolver {
public:
    using ActionCallback = std::function<void(CardStyleItem*)>;

    static constexpr const char* FileName = "shop-dialog/CardStyleItem";
    static constexpr const char* ClassName = "CardStyleItem";
    // The front picture is the prefix followed by this.
    static constexpr const char* FrontSuffix = "-K-1.png";

    // The row of the style, loaded; null when the file has no root of this class.
    static CardStyleItem* createNode(const std::string& itemId, const std::string& frontPrefix,
                                     const std::string& firstBack, const std::string& secondBack, bool noAds);
    // For the loader only.
    static CardStyleItem* create(const std::string& itemId, const std::string& frontPrefix,
                                 const std::string& firstBack, const std::string& secondBack, bool noAds);
    ~CardStyleItem() override;

    void addActionCallback(ActionCallback callback);
    // Price or "bought", and the button's state, as the store knows them now.
    void refreshItem();
    void buyItem();
    void onActionButtonPressed();

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    const std::string& getItemId() const { return itemId_; }
    stage::Sprite* getFrontCard() const { return frontCard_; }
    stage::Sprite* getBackCard(unsigned index) const { return index == 0 ? backCard1_ : backCard2_; }
    stage::Sprite* getNoAdsSprite() const { return noAdSpr_; }
    stage::ui::Button* getActionButton() const { return actionButton_; }
    PendingIndicator& getIndicator() const { return purchase_->getIndicator(); }

protected:
    CardStyleItem() = default;
    bool initWithParams(const std::string& itemId, const std::string& frontPrefix, const std::string& firstBack,
                        const std::string& secondBack, bool noAds);

private:
    void onPurchaseCompleted();

    std::string itemId_;
    std::string frontPicture_;
    std::string firstBack_;
    std::string secondBack_;
    bool noAds_ = false;
    stage::Sprite* frontCard_ = nullptr;
    stage::Sprite* backCard1_ = nullptr;
    stage::Sprite* backCard2_ = nullptr;
    stage::Sprite* noAdSpr_ = nullptr;
    stage::ui::Button* actionButton_ = nullptr;
    std::vector<ActionCallback> actionCallbacks_;
    std::unique_ptr<MarketPurchase> purchase_;
};

} // namespace dravlon
