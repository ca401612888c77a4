/*
 * Lets a developer move cards between four hands and a pool, then give the result to a running
 * game. setState copies a state into the working state and draws it; after that the card nodes
 * lead, and updateState reads the hands back from them after each move. The pool is derived, not
 * stored: it shows the deck minus the cards held. The buttons of the PlayerInfo panels drive the
 * moves through callbacks installed in onNodeLoaded. handTo tests the working hands before it
 * changes anything in the controller.
 */
#include "Classes/interfaces/debug-scene/EditorDialog.h"

#include <new>

#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/DesignerLoader.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/interfaces/debug-scene/PlayerInfo.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/AssignCollection.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Log.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/debug-scene/EditorDialog";
constexpr float kPoolMaxDelta = 20;

} // namespace

using engine::core::CardCollection;
using engine::thirteen::State;

// The loaders for the custom classes are registered before read, which needs them to build the
// nodes named in the layout.
EditorDialog* EditorDialog::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<EditorDialog>(ClassName)
        .add("CardSpriteCollection", DesignerLoader<CardSpriteCollection>::loader())
        .add("PlayerInfo", DesignerLoader<PlayerInfo>::loader())
        .addBackgroundSprite()
        .read<EditorDialog>(FileName);
}

EditorDialog* EditorDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) EditorDialog());
}

void EditorDialog::setState(const State& state) {
    givenState_ = state;
    state_ = state;
    updateCollections();
}

void EditorDialog::updateCollections() {
    // One bit per card, gathered over the four seats. With bits 0 and 2 set in held, the pool gets
    // the deck without those two cards.
    std::uint64_t held = 0;
    for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
        const CardCollection hand = state_.getCollection(seat);
        // Counted even for a seat that has no panel or is hidden as finished, so its cards do not
        // turn up in the pool.
        held |= hand.getMask();
        if (PlayerInfo* info = playerInfos_[seat]) {
            info->setCollection(hand, 0);
            info->setVisible(!state_.getPlayerState(seat).isFinished());
        }
    }
    if (freeCollection_ != nullptr) {
        freeCollection_->setCardCollection(CardCollection(CardCollection::AllCards & ~held));
        freeCollection_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    }
}

// A seat without a panel keeps the hand it had. A hidden panel is still read, which returns the
// cards that updateCollections gave it.
void EditorDialog::updateState() {
    for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
        if (playerInfos_[seat] != nullptr) {
            state_.setCollection(seat, playerInfos_[seat]->getCollection());
        }
    }
}

// Collects the reasons to refuse first and touches the controller only once none is left, so a
// refusal leaves the game as it was.
bool EditorDialog::handTo(engine::thirteen::ThirteenController& controller) const {
    const State* current = controller.getCurrentState();
    bool seatLeftEmpty = false;
    engine::thirteen::command::AssignCollection assign;
    for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
        const CardCollection hand = state_.getCollection(seat);
        assign.setCollection(seat, hand);
        // A finished seat may well be empty; a seat still in play may not.
        if (current != nullptr && !current->getPlayerState(seat).isFinished() && hand.size() == 0) {
            seatLeftEmpty = true;
        }
    }
    // The command is used only to ask the controller whether the hands are acceptable. The hands
    // themselves are given through assignCollections below.
    assign.setFirstMatch(false).setFirstPlayerIndex(0);
    if (current == nullptr || seatLeftEmpty || !controller.canProcessCommand(assign)) {
        stage::Log::write(stage::Log::Warn, kSource,
                          "edited hands refused (a card twice or outside the deck, a hand above 13 cards, or a seat "
                          "in play without cards); the table keeps its deal");
        return false;
    }
    controller.assignCollections(state_.getCollections());
    controller.refresh();
    return true;
}

// Gathers the selected cards of every hand and of the pool, then adds them to one seat. Cards
// selected in the target hand are taken out and put back, so they stay there. The seat must have a
// panel, which holds because only an existing panel gets this callback.
void EditorDialog::addSelectedTo(unsigned seat) {
    CardCollection moved;
    for (PlayerInfo* info : playerInfos_) {
        if (info != nullptr) {
            const CardCollection selected = info->getSelectedCollection();
            info->removeCollection(selected, MoveSeconds);
            // A union of bit masks: 0b0011 and 0b0100 give 0b0111.
            moved = CardCollection(moved.getMask() | selected.getMask());
        }
    }
    if (freeCollection_ != nullptr) {
        const CardCollection selected = freeCollection_->getSelectedCardCollection();
        freeCollection_->removeCollection(selected);
        freeCollection_->rearrange(MoveSeconds, CardSpriteCollection::getDefaultCardComparator(), true);
        moved = CardCollection(moved.getMask() | selected.getMask());
    }
    playerInfos_[seat]->addCollection(moved, MoveSeconds);
    // Runs after the last move, so that the working state matches what is on screen.
    updateState();
}

// Unlike the add button, this takes only the selection of its own hand.
void EditorDialog::removeSelectedFrom(unsigned seat) {
    PlayerInfo* info = playerInfos_[seat];
    const CardCollection selected = info->getSelectedCollection();
    info->removeCollection(selected, MoveSeconds);
    if (freeCollection_ != nullptr) {
        freeCollection_->addCollection(selected);
        freeCollection_->rearrange(MoveSeconds, CardSpriteCollection::getDefaultCardComparator(), true);
    }
    updateState();
}

void EditorDialog::onBackButtonPressed() {
    hide();
}

void EditorDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (freeCollection_ != nullptr) {
        freeCollection_->setMaxDelta(kPoolMaxDelta)->setTouchEnabled(true);
    }
    for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
        if (PlayerInfo* info = playerInfos_[seat]) {
            // The seat is captured by value, because the loop variable moves on and is gone by the
            // time a button is pressed.
            info->setAddCallback([this, seat] { addSelectedTo(seat); });
            info->setRemoveCallback([this, seat] { removeSelectedFrom(seat); });
        }
    }
}

bool EditorDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // The strings have to match the member names in the layout file; a panel or pool left unbound
    // stays null, which the other methods mostly check for.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("playerInfo0", playerInfos_[0])
        .bind("playerInfo1", playerInfos_[1])
        .bind("playerInfo2", playerInfos_[2])
        .bind("playerInfo3", playerInfos_[3])
        .bind("freeCollection_", freeCollection_)
        .isHandled();
}

designer::MenuHandler EditorDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("EditorDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .bind("EditorDialog::onSettingButtonPressed",
              [](stage::Ref*) {
                  // openNode can return null, so the settings are shown only when they were
                  // loaded.
                  if (SettingsDialog* settings = SettingsDialog::openNode()) {
                      settings->show(Dialog::TopLevel);
                  }
              })
        .getSelector();
}

designer::ControlHandler EditorDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
