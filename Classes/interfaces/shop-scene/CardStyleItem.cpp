/*
 * Builds one shop row, keeps its button in step with the store and carries a press through to the
 * purchase. The constructor values travel through the loader into initWithParams, which only
 * records them; onNodeLoaded applies them once onAssignMember has filled the sprite pointers. A
 * press runs the registered callbacks, then buyItem, and a completed purchase comes back through
 * onPurchaseCompleted. Title and enabled state are set in refreshItem alone, which asks the store
 * afresh on each call.
 */
#include "Classes/interfaces/shop-scene/CardStyleItem.h"

#include <new>
#include <utility>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/iap/IAPManager.h"
#include "Classes/iap/StoreEventListener.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/shop-scene/CardStyleItem";

} // namespace

// The parameters are given to the loader, since it is the loader that creates the row while the
// file is read. Their order must match create and initWithParams: three neighbouring strings would
// be swapped without a compile error.
CardStyleItem* CardStyleItem::createNode(const std::string& itemId, const std::string& frontPrefix,
                                         const std::string& firstBack, const std::string& secondBack, bool noAds) {
    return DialogLoaderLibrary()
        .addButton()
        .add(ClassName, kx::GenericLoader<CardStyleItem, kx::UiWidgetLoader>::loader(itemId, frontPrefix, firstBack,
                                                                                     secondBack, noAds))
        .read<CardStyleItem>(FileName);
}

CardStyleItem* CardStyleItem::create(const std::string& itemId, const std::string& frontPrefix,
                                     const std::string& firstBack, const std::string& secondBack, bool noAds) {
    return stage::initializedOrNull(new (std::nothrow) CardStyleItem(), [&](CardStyleItem* item) {
        return item->initWithParams(itemId, frontPrefix, firstBack, secondBack, noAds);
    });
}

CardStyleItem::~CardStyleItem() = default;

bool CardStyleItem::initWithParams(const std::string& itemId, const std::string& frontPrefix,
                                   const std::string& firstBack, const std::string& secondBack, bool noAds) {
    if (!Widget::init()) {
        return false;
    }
    itemId_ = itemId;
    // A prefix of "classic-icon" gives the frame "classic-icon-K-1.png".
    frontPicture_ = frontPrefix + FrontSuffix;
    firstBack_ = firstBack;
    secondBack_ = secondBack;
    noAds_ = noAds;
    purchase_ = std::make_unique<MarketPurchase>();
    purchase_->getListener().setMarketItemsRefreshedCallback([this](const std::vector<std::string>&) {
        purchase_->getListener().clear();
        refreshItem();
    });
    return true;
}

// Callbacks run in the order they were added, and adding the same one twice runs it twice. None
// may add another during a press, as the loop in onActionButtonPressed is then walking this list.
void CardStyleItem::addActionCallback(ActionCallback callback) {
    actionCallbacks_.push_back(std::move(callback));
}

void CardStyleItem::refreshItem() {
    // There is no button to update until the designer file has assigned it.
    if (actionButton_ == nullptr) {
        return;
    }
    IAPManager* manager = IAPManager::getInstance();
    const std::string price = manager->getMarketPriceAndCurrency(itemId_);
    if (manager->isItemPurchased(itemId_)) {
        LanguageSwitcher* texts = LanguageSwitcher::getInstance();
        actionButton_->setEnabled(false);
        actionButton_->setTitleText(texts->getText(texts->getCurrentLanguage(), "shop_dialog_bought"));
    } else {
        actionButton_->setEnabled(true);
        actionButton_->setTitleText(price);
    }
    // This check comes last so that it overrides the branch above: a style not owned and without a
    // price would otherwise leave an enabled button with an empty title. For an owned style it
    // changes nothing, as the button is already disabled.
    if (price.empty()) {
        actionButton_->setEnabled(false);
    }
}

// The callbacks run before the purchase starts, so they see the row in its state before buying.
void CardStyleItem::onActionButtonPressed() {
    DialogHelpers::playClickSound();
    for (const ActionCallback& callback : actionCallbacks_) {
        callback(this);
    }
    buyItem();
}

void CardStyleItem::buyItem() {
    purchase_->buy(this, itemId_, [this] { onPurchaseCompleted(); });
}

void CardStyleItem::onPurchaseCompleted() {
    // The counted reference is copied into the hide callback, which keeps the row alive until the
    // message closes, even if the list drops it meanwhile. A plain pointer could be dangling by
    // then.
    stage::RefPtr<CardStyleItem> row(this);
    if (InfoDialog* message = InfoDialog::showMessage("iap_succeeded_content", {{"info_dialog_ok", nullptr}})) {
        message->addDialogDidHideCallback([row](kx::dialog::Dialog*) { row->refreshItem(); }, 0);
    } else {
        // With no message to wait for, the row is refreshed at once; otherwise it would go on
        // showing the price.
        row->refreshItem();
    }
}

// Each sprite is optional: one that the file lacks is skipped and the others are still set. The
// refresh at the end gives the button its first title and state.
void CardStyleItem::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (frontCard_ != nullptr) {
        frontCard_->setSpriteFrame(frontPicture_);
    }
    if (backCard1_ != nullptr) {
        backCard1_->setSpriteFrame(firstBack_);
    }
    if (backCard2_ != nullptr) {
        backCard2_->setSpriteFrame(secondBack_);
    }
    if (noAdSpr_ != nullptr) {
        noAdSpr_->setVisible(noAds_);
    }
    refreshItem();
}

bool CardStyleItem::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("frontCard_", frontCard_)
        .bind("backCard1_", backCard1_)
        .bind("backCard2_", backCard2_)
        .bind("noAdSpr_", noAdSpr_)
        .bind("actionButton_", actionButton_)
        .isHandled();
}

// Only the buy button's selector is known here; another name or target gets an empty handler.
designer::MenuHandler CardStyleItem::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("CardStyleItem::onActionButtonPressed", [this](stage::Ref*) { onActionButtonPressed(); })
        .getSelector();
}

designer::ControlHandler CardStyleItem::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
