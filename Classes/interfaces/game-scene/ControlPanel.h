#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/components/PlayerProfile.h"
#include "engine/thirteen/ControllerListener.h"
#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/State.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace engine::thirteen {
class ThirteenController;
}

namespace dravlon {

class CardDeck;
class CardPlayer;
class GameData;
class RankingBoardProtocol;
class RankingRowProtocol;

// The game loop of the table. Once a frame it releases the rules engine's queued state events to
// the views, holding turns, rounds and finishing seats back for the waiting duration so that the
// table stays readable, and then advances the engine's logical scheduler. It deals, continues and
// restores matches through the installed controller, gives the computer seats their waiting and
// thinking durations, saves after every move, counts the user's statistics and binds the user's
// view to seat 0. It decides no rule: moves go to the controller, results come back as events.
//
// It carries the developer panel (the group "panel_" with "subpanel_"), hidden when loaded.
class ControlPanel : public stage::ui::Widget,
                     public engine::thirteen::ControllerListener,
                     public designer::SelectorResolver,
                     public designer::MemberAssigner,
                     public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::UiWidgetLoader;
    using Duration = std::chrono::milliseconds;

    // Speed multiplier names: fast play (set by the table) and the developer panel's speed.
    static constexpr const char* FastForward = "fast_forward";
    static constexpr const char* DeveloperSpeed = "control_panel";

    static ControlPanel* create(engine::thirteen::PointMode mode);

    // The fixed hands of the tutorial's demonstration deal, seats 0 to 3.
    static const engine::thirteen::Hands& generateDemoCollections();
    // The stake of the last chosen casino table; a stored level outside the table is the lowest.
    static long long getChosenStake();
    // The share of the waiting duration that a computer seat thinks at a difficulty of 1 to 5.
    static float getThinkingFactor(unsigned difficulty);

    // Wiring, by the table when its layout is loaded: the four computer views in seat order and
    // the board's rows 0 to 3.
    void setDeck(CardDeck* deck) { deck_ = deck; }
    void setUser(CardPlayer* user) { user_ = user; }
    void addPlayer(CardPlayer* player) { players_.push_back(player); }
    void setRankingBoard(RankingBoardProtocol* board) { rankingBoard_ = board; }
    void addRankingRow(RankingRowProtocol* row) { rankingRows_.push_back(row); }
    // The computer view of seat 0, which plays that seat while the user's view is not bound.
    CardPlayer* getBottomPlayer() const { return players_.empty() ? nullptr : players_.front(); }
    CardPlayer* getUser() const { return user_; }

    // A new match, or the demonstration deal while the tutorial's flag is stored.
    void start();
    // The next deal of the same match.
    void restart();
    // Restores the saved match of this point mode; false when there is none.
    bool load();
    // Restores the record; false, with nothing changed, when it holds no state or a point mode
    // that is neither a score nor a casino match.
    bool load(const GameData& record);
    // Stores the current match, except in the demonstration deal.
    void save();

    // A factor of exactly 1 removes the name; then the durations are computed again.
    void setSpeedMultiplier(const std::string& name, float factor);
    void updateComputationTime();
    Duration getWaitingDuration() const { return waitingDuration_; }
    const std::map<std::string, float>& getSpeedMultipliers() const { return multipliers_; }

    const PlayerProfile& getPlayerProfile(unsigned seat) const { return profiles_.at(seat); }
    engine::thirteen::PointMode getPointMode() const { return pointMode_; }
    bool isBindingUser() const { return bindUser_; }
    void setBindingUser(bool bind) { bindUser_ = bind; }

    // What the developer panel drives.
    void undo();
    void redo();
    void step();
    // The user's view takes the computer view's seat; with `refresh` every view rebuilds itself
    // from the current state.
    void bind(CardPlayer* player, bool refresh);
    void unbind(CardPlayer* player, bool refresh);
    // The developer panel's buttons follow the controller; none exist in this build's layout.
    void updateButtonState();
    void resetConfig();

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    void update(float dt) override;
    void resume() override;
    void onEnter() override;
    // The outgoing table stops releasing events as soon as its scene starts to leave: the next
    // table may already own the controller and the queue.
    void onExitTransitionDidStart() override;
    void onExit() override;

    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

    stage::Node* getPanel() const { return panel_; }
    stage::Node* getSubpanel() const { return subpanel_; }

protected:
    explicit ControlPanel(engine::thirteen::PointMode mode);

    // Draws three distinct opponents for seats 3, 2 and 1 with fresh chips at the chosen stake.
    void generatePlayerProfiles();
    void refreshProfile();
    void assignProfiles();
    void updateUserProfile();

private:
    struct Countdown {
        std::int64_t remaining = 0;
        bool armed = false;
    };

    static bool isPaced(int eventId);

    engine::thirteen::ThirteenController* getController() const;
    void start0();
    void onDealt();
    void registerPlayers();
    void registerRankings();
    void pairRankingWithPlayers();
    void checkBottomPlayerFinishingState();
    void runAfterDispatch(void (ControlPanel::*work)());
    void refreshAfterBinding(const char* function);
    void disarmCountdownsAfterClear();

    void onCardsPlayed(unsigned seat, engine::core::CardCollection beaten, engine::core::CardCollection played);
    void onPlayerFinished(unsigned seat, engine::thirteen::PlayerRanking ranking);
    void onGameOver();

    engine::thirteen::PointMode pointMode_;
    std::vector<CardPlayer*> players_;
    CardPlayer* user_ = nullptr;
    CardDeck* deck_ = nullptr;
    RankingBoardProtocol* rankingBoard_ = nullptr;
    std::vector<RankingRowProtocol*> rankingRows_;
    std::vector<PlayerProfile> profiles_;
    std::map<std::string, float> multipliers_;
    Duration waitingDuration_{0};
    std::map<int, Countdown> countdowns_;
    std::uint64_t seenClears_ = 0;
    bool bindUser_ = false;
    bool registered_ = false;
    stage::Node* panel_ = nullptr;
    stage::Node* subpanel_ = nullptr;
};

} // namespace dravlon
