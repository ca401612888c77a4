#pragma once

#include <array>
#include <string>

#include "Classes/helpers/Money.h"
#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage::ui {
class Button;
class Text;
} // namespace stage::ui

namespace dravlon {

// The chooser of a casino table, read from "common/BettingDialog": four rooms of three tables,
// one stake each (room r, table t has the stake of index (r - 1) * 3 + t - 1). A table is enabled
// only while the user's chips, as they were when the dialog entered, reach its stake. Choosing
// one stores its index as the betting level and opens a new casino match, once.
class BettingDialog : public kx::dialog::Dialog,
                      public kx::BackButtonListener<BettingDialog>,
                      public designer::NodeLoaderListener,
                      public designer::MemberAssigner,
                      public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/BettingDialog";
    static constexpr const char* ClassName = "BettingDialog";
    static constexpr const char* ScreenName = "Betting dialog";
    static constexpr unsigned RoomCount = 4;
    static constexpr unsigned TablesPerRoom = 3;
    static_assert(RoomCount * TablesPerRoom == StakeCount);

    // The stake index of a room and table, both counted from 1.
    static constexpr unsigned stakeIndex(unsigned room, unsigned table) {
        return (room - 1) * TablesPerRoom + (table - 1);
    }

    // The dialog, loaded and not shown; null when the file has no root of this class. `fromGame`
    // tells that the game table opened it.
    static BettingDialog* openNode(bool fromGame);
    // For the loader only.
    static BettingDialog* create(bool fromGame);

    void onRoomButtonPressed(unsigned room);
    void onReturnButtonPressed();
    void onTableButtonPressed(unsigned room, unsigned table);
    void onBackButtonPressed() override;

    bool initWithParams(bool fromGame);
    void onEnter() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    bool isFromGame() const { return fromGame_; }
    bool isOpeningTable() const { return openingTable_; }
    stage::ui::Text* getMoneyLabel() const { return moneyLabel_; }
    stage::ui::Button* getReturnButton() const { return btnReturn_; }
    stage::Node* getRoomList() const { return nodeMain_; }
    // Rooms 1 to 4.
    stage::Node* getRoomPage(unsigned room) const { return roomPages_[room - 1]; }
    stage::ui::Button* getTableButton(unsigned index) const { return tableButtons_[index]; }

protected:
    BettingDialog() = default;

private:
    void enableTables();
    void showPage(stage::Node* page);

    bool fromGame_ = false;
    // Set by the first table chosen: the scene is changing, nothing more opens.
    bool openingTable_ = false;
    stage::ui::Text* moneyLabel_ = nullptr;
    stage::ui::Button* btnReturn_ = nullptr;
    stage::Node* nodeMain_ = nullptr;
    std::array<stage::Node*, RoomCount> roomPages_{};
    std::array<stage::ui::Button*, StakeCount> tableButtons_{};
};

} // namespace dravlon
