/*
 * Builds one shop row for a chip pack and carries it from loading to a finished purchase. The
 * loader creates the row with its item id, fills in the three widget pointers, then onNodeLoaded
 * draws what the store already knows. A press runs the added callbacks and hands over to
 * MarketPurchase, which calls back into onPurchaseCompleted. The price refresh and the purchase
 * share one store listener, so starting a market purchase drops a price callback still waiting
 * there.
 */
#include "Classes/interfaces/shop-scene/ChipItem.h"

#include <new>
#include <utility>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/iap/IAPManager.h"
#include "Classes/iap/StoreEventListener.h"
#include "Classes/interfaces/shop-scene/MarketPurchase.h"
#include "Classes/interfaces/shop-scene/ShopHelpers.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/shop-scene/ChipItem";
// Fractions of the parent's size, left of the centre: in a parent 200 by 80 the title sits at (80,
// 40).
const stage::Vec2 TitlePosition{0.4f, 0.5f};

} // namespace

ChipItem* ChipItem::createNode(const std::string& itemId) {
    // The loader is built by hand with the item id, because create needs it; a plain addClass, as
    // in FreeChipItem, passes none.
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addMultilingualLabel()
        .add(ClassName, kx::GenericLoader<ChipItem, kx::UiWidgetLoader>::loader(itemId))
        .read<ChipItem>(FileName);
}

ChipItem* ChipItem::create(const std::string& itemId) {
    return stage::initializedOrNull(new (std::nothrow) ChipItem(),
                                    [&](ChipItem* item) { return item->initWithParams(itemId); });
}

ChipItem::~ChipItem() = default;

bool ChipItem::initWithParams(const std::string& itemId) {
    if (!Widget::init()) {
        return false;
    }
    itemId_ = itemId;
    purchase_ = std::make_unique<MarketPurchase>();
    // Needs purchase_, whose listener it fills.
    listenForPrices();
    return true;
}

// Waits for one refresh of the market items: the callback clears the listener before it redraws
// the row.
void ChipItem::listenForPrices() {
    store::StoreEventListener& listener = purchase_->getListener();
    listener.clear();
    listener.setMarketItemsRefreshedCallback([this](const std::vector<std::string>&) {
        purchase_->getListener().clear();
        refreshItem();
    });
}

void ChipItem::addActionCallback(ActionCallback callback) {
    actionCallbacks_.push_back(std::move(callback));
}

void ChipItem::refreshItem() {
    IAPManager* manager = IAPManager::getInstance();
    // A negative amount is the manager's error: the row offers nothing then.
    const int amount = manager->getPackAmount(itemId_);
    // With no chips to sell the price stays empty, which below also clears the title and disables
    // the button. A positive amount without a price still shows the amount, but cannot be bought
    // yet.
    const std::string price = amount > 0 ? manager->getMarketPriceAndCurrency(itemId_) : std::string();
    if (chipLabel_ != nullptr) {
        chipLabel_->setString(amount > 0 ? std::to_string(amount) : std::string());
    }
    if (actionButton_ != nullptr) {
        actionButton_->setTitleText(price);
        if (stage::Label* title = actionButton_->getTitleRenderer()) {
            title->setPositionNormalized(TitlePosition);
        }
        actionButton_->setEnabled(!price.empty());
    }
    ShopHelpers::addSparkle(chipIcon_);
}

void ChipItem::onActionButtonPressed() {
    DialogHelpers::playClickSound();
    // The callbacks run on each press, even when buyItem then does nothing because a purchase is
    // pending. A callback must not add another one, since that could move the vector under this
    // loop.
    for (const ActionCallback& callback : actionCallbacks_) {
        callback(this);
    }
    buyItem();
}

void ChipItem::buyItem() {
    // The completion may capture this: it is stored in purchase_, which the row owns.
    purchase_->buy(this, itemId_, [this] { onPurchaseCompleted(); });
}

void ChipItem::onPurchaseCompleted() {
    refreshItem();
    const int amount = IAPManager::getInstance()->getPackAmount(itemId_);
    if (amount > 0) {
        ShopHelpers::showMessage("received_money_with_amount", {std::to_string(amount)});
    }
}

void ChipItem::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    refreshItem();
}

bool ChipItem::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // The quoted names are compared with the name the loader passes in, so renaming a field does
    // not change what the layout must say.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("chipIcon_", chipIcon_)
        .bind("chipLabel_", chipLabel_)
        .bind("actionButton_", actionButton_)
        .isHandled();
}

designer::MenuHandler ChipItem::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("ChipItem::onActionButtonPressed", [this](stage::Ref*) { onActionButtonPressed(); })
        .getSelector();
}

designer::ControlHandler ChipItem::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
