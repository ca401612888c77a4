/*
 * Loads the shop dialog, fills its list with rows and asks the store for prices when it enters.
 * Creation makes the indicator, loading assigns the widgets, and onNodeLoaded then builds the
 * rows, which start listening for prices as they are created. The free-chip button and the
 * free-chip row both lead to FreeChipOffer, each with its own indicator.
 */
#include "Classes/interfaces/shop-scene/ShopDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/ItemList.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/iap/GStoreAssets.h"
#include "Classes/iap/IAPManager.h"
#include "Classes/interfaces/shop-scene/ChipItem.h"
#include "Classes/interfaces/shop-scene/FreeChipItem.h"
#include "Classes/interfaces/shop-scene/FreeChipOffer.h"
#include "Classes/interfaces/shop-scene/PendingIndicator.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXButtonEx.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/ScrollView.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/shop-scene/ShopDialog";

} // namespace

ShopDialog* ShopDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addScrollView()
        .addMultilingualLabel()
        .addMultilingualButton()
        .addClass<ShopDialog>(ClassName)
        // The file of the card-style chooser may stand in for the shop's own.
        .addClass<ShopDialog>("CardStyleChooserDialog")
        .read<ShopDialog>(FileName);
}

ShopDialog* ShopDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) ShopDialog());
}

// The header only declares PendingIndicator, so the destructor is defined where its full type is
// known.
ShopDialog::~ShopDialog() = default;

bool ShopDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    // Serves the dialog's own free-chip button; the rows bring theirs.
    indicator_ = std::make_unique<PendingIndicator>();
    return true;
}

void ShopDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    // By now the rows made during loading have their price callbacks set, so the answer finds
    // them. Asking before they exist could lose it.
    IAPManager::getInstance()->refreshMarketItems();
}

void ShopDialog::onExit() {
    Dialog::onExit();
}

void ShopDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void ShopDialog::onFreeChipButtonPressed() {
    DialogHelpers::playClickSound();
    ServiceLocator::getAnalytics()->trackEvent(ScreenName, "Free chip button", "", -1.0f);
    // The offer checks only the indicator passed to it, so repeated presses here are ignored while
    // this one is shown.
    FreeChipOffer::start(*indicator_);
}

// Needs itemContainer_, so it runs once loading has assigned the members. A row that fails to load
// is left out and the others close up, since only loaded rows reach the layout.
void ShopDialog::setupChipList() {
    std::vector<stage::Node*> rows;
    if (FreeChipItem* free = FreeChipItem::createNode()) {
        rows.push_back(free);
    }
    for (const char* itemId : {GStoreAssets::ChipPack1Id, GStoreAssets::ChipPack2Id, GStoreAssets::ChipPack3Id}) {
        if (ChipItem* pack = ChipItem::createNode(itemId)) {
            rows.push_back(pack);
        }
    }
    updateItemList(rows);
}

void ShopDialog::updateItemList(const std::vector<stage::Node*>& rows) {
    // RowGap is a fraction of the row height: rows 100 high stand 110 apart.
    ItemList::layOut(itemContainer_, rows, RowGap, true);
}

void ShopDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    setupChipList();
    // The label is optional in the layout. It shows the same constant as the free-chip row, so
    // both name one amount.
    if (rewardedMoney_ != nullptr) {
        rewardedMoney_->setString(FreeChipOffer::RewardText);
    }
}

bool ShopDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // The layout's name for the list is "itemContainerWidget_", which differs from the field; keep
    // the string when renaming either.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("itemContainerWidget_", itemContainer_)
        .bind("chipButton_", chipButton_)
        .bind("rewardedMoney_", rewardedMoney_)
        .isHandled();
}

designer::MenuHandler ShopDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    // Selectors are matched by their full text, class name included, so these strings must stay
    // equal to those in the layout.
    return SelectorBinding(selectorName)
        .bind("ShopDialog::onFreeChipButtonPressed", [this](stage::Ref*) { onFreeChipButtonPressed(); })
        .bind("ShopDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

designer::ControlHandler ShopDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
