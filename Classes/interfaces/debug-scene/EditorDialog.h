#pragma once

#include <array>
#include <string>

#include "engine/thirteen/State.h"
#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace engine::thirteen {
class ThirteenController;
}

namespace dravlon {

class CardSpriteCollection;
class PlayerInfo;

// The developer's state editor, read from "debug-scene/EditorDialog": the four hands of a deal
// and a pool of the cards no seat holds. Selected cards move to a hand with its add button, or
// back to the pool with its remove button; the working state follows each move. A seat that
// has finished is hidden, so its cards cannot be selected.
class EditorDialog : public kx::dialog::Dialog,
                     public kx::BackButtonListener<EditorDialog>,
                     public designer::NodeLoaderListener,
                     public designer::MemberAssigner,
                     public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "debug-scene/EditorDialog";
    static constexpr const char* ClassName = "EditorDialog";
    static constexpr float MoveSeconds = 0.5f;

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static EditorDialog* openNode();
    // For the loader only.
    static EditorDialog* create();

    virtual void setState(const engine::thirteen::State& state);
    const engine::thirteen::State& getState() const { return state_; }
    // The hands of the working state on screen, and the rest of the deck in the pool.
    void updateCollections();
    // The hands on screen into the working state.
    void updateState();
    bool verify() const { return true; }
    // Gives the working state's hands to the controller, which goes on from them. Hands that make
    // no deal (a card twice or outside the deck, more than 13 in a hand, a seat still in play left
    // with none) are refused with a log line, and the table keeps its deal.
    bool handTo(engine::thirteen::ThirteenController& controller) const;

    void onBackButtonPressed() override;

    PlayerInfo* getPlayerInfo(unsigned seat) const { return playerInfos_[seat]; }
    CardSpriteCollection* getFreeCollection() const { return freeCollection_; }

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

protected:
    EditorDialog() = default;

private:
    void addSelectedTo(unsigned seat);
    void removeSelectedFrom(unsigned seat);

    std::array<PlayerInfo*, engine::thirteen::State::PlayerCount> playerInfos_ = {};
    CardSpriteCollection* freeCollection_ = nullptr;
    engine::thirteen::State givenState_;
    engine::thirteen::State state_;
};

} // namespace dravlon
