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
class Text;
} // namespace stage::ui
namespace dravlon {

class PendingIndicator;

// One chip pack of the shop, read from "shop-dialog/ChipItem": its chip amount, and a buy button
// titled with the market price, enabled once the price is known. Buying shows the waiting
// indicator until the store answers; a completed purchase says how many chips it brought, a
// cancelled or failed one says that it did not go through.
class ChipItem : public stage::ui::Widget,
                 public designer::NodeLoaderListener,
                 public designer::MemberAssigner,
                 public designer::SelectorResolver {
public:
    using ActionCallback = std::function<void(ChipItem*)>;

    static constexpr const char* FileName = "shop-dialog/ChipItem";
    static constexpr const char* ClassName = "ChipItem";

    // The row of the pack, loaded; null when the file has no root of this class.
    static ChipItem* createNode(const std::string& itemId);
    // For the loader only.
    static ChipItem* create(const std::string& itemId);
    ~ChipItem() override;

    void addActionCallback(ActionCallback callback);
    // Amount, price, button state and the sparkle on the icon, as the store knows them now.
    void refreshItem();
    void buyItem();
    void onActionButtonPressed();

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    const std::string& getItemId() const { return itemId_; }
    stage::Sprite* getChipIcon() const { return chipIcon_; }
    stage::ui::Text* getChipLabel() const { return chipLabel_; }
    stage::ui::Button* getActionButton() const { return actionButton_; }
    PendingIndicator& getIndicator() const { return purchase_->getIndicator(); }

protected:
    ChipItem() = default;
    bool initWithParams(const std::string& itemId);

private:
    void listenForPrices();
    void onPurchaseCompleted();

    std::string itemId_;
    stage::Sprite* chipIcon_ = nullptr;
    stage::ui::Text* chipLabel_ = nullptr;
    stage::ui::Button* actionButton_ = nullptr;
    std::vector<ActionCallback> actionCallbacks_;
    std::unique_ptr<MarketPurchase> purchase_;
};

} // namespace dravlon
