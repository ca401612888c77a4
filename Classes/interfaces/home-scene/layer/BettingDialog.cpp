/*
 * Lets the user pick a room and then a table, whose stake is stored before the casino game opens.
 * One main page and one page per room share the dialog, and showPage makes one of them visible at
 * a time. The layout reader fills the page and button pointers through onAssignMember and the
 * handlers through onResolveMenuItemSelector, both using names built from room and table numbers.
 * On entry the balance is shown, and tables that the user cannot afford are disabled.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXGenericLoader.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/layer/BettingDialog";
constexpr unsigned UserSeat = 0;

// The room pages and their handlers, rooms 1 to 4.
constexpr const char* kRoomPages[BettingDialog::RoomCount] = {"nodeNghiepDu_", "nodeChuyenNghiep_", "nodeDaiGia_",
                                                             "nodeTiPhu_"};
// Must keep the same order as kRoomPages: entry i opens page i, and both belong to room i + 1.
constexpr const char* kRoomHandlers[BettingDialog::RoomCount] = {
    "BettingDialog::onButtonNghiepDuPressed", "BettingDialog::onButtonChuyenNghiepPressed",
    "BettingDialog::onButtonDaiGiaPressed", "BettingDialog::onButtonTiPhuPressed"};

// Builds the names used in the layout file. Prefix "btnRoom", room 2, table 1 and an empty suffix
// give "btnRoom2Table1"; the handler prefix with "Pressed" gives
// "BettingDialog::onButtonRoom2Table1Pressed". A changed pattern no longer matches the layout.
std::string tableName(const char* prefix, unsigned room, unsigned table, const char* suffix) {
    return prefix + std::to_string(room) + "Table" + std::to_string(table) + suffix;
}

} // namespace

// The loader for this class is added with fromGame, since the reader creates the dialog itself and
// the flag has to travel with the loader.
BettingDialog* BettingDialog::openNode(bool fromGame) {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .add(ClassName, kx::GenericLoader<BettingDialog, kx::UiWidgetLoader>::loader(fromGame))
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<BettingDialog>(FileName);
}

BettingDialog* BettingDialog::create(bool fromGame) {
    // The lambda replaces the plain init call so that the flag reaches the object during its
    // initialization.
    return stage::initializedOrNull(new (std::nothrow) BettingDialog(),
                                    [fromGame](BettingDialog* dialog) { return dialog->initWithParams(fromGame); });
}

bool BettingDialog::initWithParams(bool fromGame) {
    if (!Dialog::init()) {
        return false;
    }
    fromGame_ = fromGame;
    DialogHelpers::dimWhenShown(this);
    return true;
}

void BettingDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    // The label and the buttons are read on each entry and not in init, because the layout members
    // are still null while init runs.
    if (moneyLabel_ != nullptr) {
        moneyLabel_->setString(formatMoney(kx::get<data::Money>(UserSeat), false));
    }
    enableTables();
}

void BettingDialog::enableTables() {
    const long long money = kx::get<data::Money>(UserSeat);
    // The stakes have the same order as tableButtons_, so one index serves both.
    const auto stakes = getBettingMoneys();
    for (std::size_t index = 0; index < StakeCount; ++index) {
        if (tableButtons_[index] != nullptr) {
            // A balance equal to the stake is enough: with 5000 chips a table at 5000 is enabled
            // and one at 5001 is not.
            tableButtons_[index]->setEnabled(money >= stakes[index]);
        }
    }
}

// Visibility is set for every page on each call, so no earlier page has to be remembered. The
// return button is shown on everything but the main page.
void BettingDialog::showPage(stage::Node* page) {
    if (nodeMain_ != nullptr) {
        nodeMain_->setVisible(page == nodeMain_);
    }
    if (btnReturn_ != nullptr) {
        btnReturn_->setVisible(page != nodeMain_);
    }
    for (stage::Node* room : roomPages_) {
        if (room != nullptr) {
            room->setVisible(room == page);
        }
    }
}

void BettingDialog::onRoomButtonPressed(unsigned room) {
    DialogHelpers::playClickSound();
    // Rooms count from 1 and the array from 0: room 3 shows roomPages_[2].
    showPage(roomPages_[room - 1]);
}

void BettingDialog::onReturnButtonPressed() {
    DialogHelpers::playClickSound();
    showPage(nodeMain_);
}

// The dialog stays: the scene change takes it away.
void BettingDialog::onTableButtonPressed(unsigned room, unsigned table) {
    // The dialog still takes taps while the scene changes. The flag is never cleared, so a second
    // tap can neither change the stored stake nor open another game.
    if (openingTable_) {
        return;
    }
    openingTable_ = true;
    DialogHelpers::playClickSound();
    // Stored before the game scene is opened, so the chosen level is already in place when that
    // scene is built.
    kx::set<data::BettingLevel>(stakeIndex(room, table));
    GameScene::openScene(true, engine::thirteen::PointMode::Casino);
}

void BettingDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void BettingDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool BettingDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    MemberBinding binding(memberName, node, {kSource, "onAssignMember", __LINE__});
    binding.bind("moneyLabel_", moneyLabel_).bind("btnReturn_", btnReturn_).bind("nodeMain_", nodeMain_);
    for (unsigned room = 1; room <= RoomCount; ++room) {
        binding.bind(kRoomPages[room - 1], roomPages_[room - 1]);
        for (unsigned table = 1; table <= TablesPerRoom; ++table) {
            // The same stakeIndex is used here and in onTableButtonPressed; this ties the button
            // that enableTables checks to the stake that a tap on it stores.
            binding.bind(tableName("btnRoom", room, table, ""), tableButtons_[stakeIndex(room, table)]);
        }
    }
    // Tells the reader whether one of the names above matched.
    return binding.isHandled();
}

designer::MenuHandler BettingDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    SelectorBinding binding(selectorName);
    binding.bind("BettingDialog::onReturnButtonPressed", [this](stage::Ref*) { onReturnButtonPressed(); })
        .bind("BettingDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); });
    for (unsigned room = 1; room <= RoomCount; ++room) {
        // room is captured by value: the handler runs long after the loop has ended, when a
        // reference to its counter would be dangling.
        binding.bind(kRoomHandlers[room - 1], [this, room](stage::Ref*) { onRoomButtonPressed(room); });
        for (unsigned table = 1; table <= TablesPerRoom; ++table) {
            binding.bind(tableName("BettingDialog::onButtonRoom", room, table, "Pressed"),
                         [this, room, table](stage::Ref*) { onTableButtonPressed(room, table); });
        }
    }
    return binding.getSelector();
}

designer::ControlHandler BettingDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
