#pragma once

#include <chrono>
#include <vector>

#include "Classes/adapter/PlayerProtocol.h"
#include "engine/core/Card.h"
#include "engine/core/CardCollection.h"
#include "engine/thirteen/Action.h"
#include "engine/thirteen/CardPlayerProtocol.h"
#include "engine/thirteen/ControllerListener.h"
#include "engine/thirteen/PointMode.h"
#include "platform/stage/Vec2.h"

namespace stage {
class Node;
}

namespace engine::thirteen {
class State;
class ThirteenController;
}

namespace dravlon {

// The base of a seat view, the user's and the computer's. It sends the plays, passes and think
// requests of its seat to the controller, answers move queries, and turns a change of the seat's
// points into a change of its stored money, a floating points display and an emotion.
class CardPlayer : public PlayerProtocol,
                   public engine::thirteen::ControllerListener,
                   public engine::thirteen::CardPlayerProtocol {
public:
    using Duration = std::chrono::milliseconds;

    void setProfile(const PlayerProfile& profile) override = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Shows the seat's money.
    virtual void setMoney(long long money) = 0;
    // A random emotion of that point in the emotion container, for 3 seconds.
    virtual void showEmotion(signed char point);
    virtual void setDebugEnabled(bool enabled) = 0;

    // Clears every listener the seat added.
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    // Where the dealt cards fly to, in world space.
    virtual stage::Vec2 getDealingPosition() const = 0;
    // The node in which emotions appear.
    virtual stage::Node* getEmotionContainer() const = 0;
    engine::core::Transformation getCardTransformation(const engine::core::Card& card) const override;

    // Bound by the seats to PointsChanged: for this seat, the money moves by the change, the
    // change is shown and an emotion of the change's sign and size appears.
    virtual void onPointsChanged(unsigned seat, float points, float delta);
    // The chips that a points change is worth at the chosen stake, in either point mode.
    virtual long long getChangedMoney(float delta, engine::thirteen::PointMode mode) const;
    // A floating display of a points or money change.
    virtual void showChangedPoints(int amount) = 0;

    void setThinkingDuration(Duration duration) { thinkingDuration_ = duration; }
    void setWaitingDuration(Duration duration) { waitingDuration_ = duration; }
    Duration getThinkingDuration() const { return thinkingDuration_; }
    Duration getWaitingDuration() const { return waitingDuration_; }
    engine::thirteen::PointMode getPointMode() const { return pointMode_; }

    // The commands apply to the seat to move, whichever view sends them. Without a controller
    // nothing happens.
    void play(engine::core::CardCollection cards) const;
    void pass() const;
    // Asks the controller to choose and play this seat's move within the seat's durations.
    void think() const;
    // Whether the set may be played now by the seat to move.
    bool verify(engine::core::CardCollection cards) const;
    // The current state's moves for this seat; none before the first deal.
    std::vector<engine::thirteen::Action> getLegalMoves() const;
    std::vector<engine::thirteen::Action> getPossibleMoves() const;

protected:
    CardPlayer() = default;

    void setRegistered(bool registered) { registered_ = registered; }
    void setPointMode(engine::thirteen::PointMode mode) { pointMode_ = mode; }

private:
    engine::thirteen::ThirteenController* getThirteenController() const;
    // The current state when this view sits at a seat and a deal exists, else null.
    const engine::thirteen::State* getSeatState() const;
    bool isOwnSeat(unsigned seat) const;

    Duration waitingDuration_{0};
    Duration thinkingDuration_{0};
    bool registered_ = false;
    engine::thirteen::PointMode pointMode_ = engine::thirteen::PointMode::Score;
};

} // namespace dravlon
