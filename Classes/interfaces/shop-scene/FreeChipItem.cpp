/*
 * Runs the shop row that gives chips for an ad. Loading fills the widget pointers, then
 * onNodeLoaded writes the reward and registers the ad offer as the row's first action callback. A
 * press only plays the click and runs the callbacks, so the offer depends on that registration.
 * The row owns the indicator that the offer shows and hides.
 */
#include "Classes/interfaces/shop-scene/FreeChipItem.h"

#include <new>
#include <utility>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/interfaces/shop-scene/FreeChipOffer.h"
#include "Classes/interfaces/shop-scene/PendingIndicator.h"
#include "Classes/interfaces/shop-scene/ShopHelpers.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/shop-scene/FreeChipItem";

} // namespace

FreeChipItem* FreeChipItem::createNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addMultilingualLabel()
        .addClass<FreeChipItem>(ClassName)
        .read<FreeChipItem>(FileName);
}

FreeChipItem* FreeChipItem::create() {
    return stage::initializedOrNull(new (std::nothrow) FreeChipItem());
}

// Defined here because the header only declares PendingIndicator, and deleting it through the
// unique_ptr needs the full type.
FreeChipItem::~FreeChipItem() = default;

bool FreeChipItem::init() {
    if (!Widget::init()) {
        return false;
    }
    // Made before any press can arrive, since the offer callback dereferences it without a check.
    indicator_ = std::make_unique<PendingIndicator>();
    return true;
}

void FreeChipItem::addActionCallback(ActionCallback callback) {
    actionCallbacks_.push_back(std::move(callback));
}

void FreeChipItem::onActionButtonPressed() {
    DialogHelpers::playClickSound();
    // Callbacks run in the order they were added: the offer first, then those added by whoever
    // received the loaded row.
    for (const ActionCallback& callback : actionCallbacks_) {
        callback(this);
    }
}

void FreeChipItem::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (rewardedMoney_ != nullptr) {
        rewardedMoney_->setString(FreeChipOffer::RewardText);
    }
    // Takes the row from its argument instead of capturing it. Each call to onNodeLoaded would add
    // the callback once more.
    addActionCallback([](FreeChipItem* item) { FreeChipOffer::start(*item->indicator_); });
    ShopHelpers::addSparkle(chipIcon_);
}

bool FreeChipItem::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // A widget missing from the layout leaves its pointer null, which is why onNodeLoaded checks
    // the label.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("chipIcon_", chipIcon_)
        .bind("rewardedMoney_", rewardedMoney_)
        .bind("actionButton_", actionButton_)
        .isHandled();
}

designer::MenuHandler FreeChipItem::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("FreeChipItem::onActionButtonPressed", [this](stage::Ref*) { onActionButtonPressed(); })
        .getSelector();
}

designer::ControlHandler FreeChipItem::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
