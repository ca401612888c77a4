/*
 * Connects one seat of the table with the game controller and with the user's stored chips.
 * Outgoing calls fetch the controller anew each time, so no pointer to it is kept here. Incoming
 * point changes are filtered by seat, turned into chips, stored, and then shown as money, a
 * floating amount and an emotion. Move queries read the controller's current state and give an
 * empty list when there is none.
 */
#include "Classes/adapter/CardPlayer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/components/StoredData.h"
#include "Classes/effects/Emotions.h"
#include "Classes/helpers/EmotionUtils.h"
#include "Classes/helpers/Money.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon {
namespace {

constexpr const char* Source = "Classes/adapter/CardPlayer";
constexpr float EmotionSeconds = 3;

// Truncates toward zero; a value beyond the integer's range gives its nearest bound instead of
// an undefined conversion.
template <typename Integer>
Integer truncateSaturating(double value) {
    // The bounds must be exact as doubles, which holds for the types used here, of 32 bits or
    // fewer. The maximum of a 64-bit integer would round up and make the cast undefined. For
    // `signed char`, 300.7 gives 127 and -2.9 gives -2.
    constexpr double lowest = std::numeric_limits<Integer>::min();
    constexpr double highest = std::numeric_limits<Integer>::max();
    return static_cast<Integer>(std::clamp(value, lowest, highest));
}

} // namespace

void CardPlayer::showEmotion(signed char point) {
    stage::Node* container = getEmotionContainer();
    // A seat without a container shows no emotion.
    if (container == nullptr) {
        return;
    }
    EmotionUtils::showEmotionSprite(emotions::getRandomEmotion(point), container, stage::Vec2{0, 0},
                                    EmotionSeconds);
}

void CardPlayer::unregisterEvents() {
    getListeners().clear();
    registered_ = false;
}

// Nothing in the table reads it: the identity placement (no offset, no rotation, scale 1).
engine::core::Transformation CardPlayer::getCardTransformation(const engine::core::Card& /*card*/) const {
    return engine::core::Transformation{0, 0, 0, 1};
}

void CardPlayer::onPointsChanged(unsigned seat, float /*points*/, float delta) {
    if (!isOwnSeat(seat)) {
        return;
    }
    const long long change = getChangedMoney(delta, pointMode_);
    // A zero change leaves both the stored money and the displayed money untouched.
    if (change != 0) {
        long long money = 0;
        // The new total is copied out of the update function, so the seat shows exactly what was
        // stored, as `addChips` returned it.
        kx::getAndSet<data::Money>(
            [&money, change](long long& stored) {
                stored = addChips(stored, change);
                money = stored;
            },
            seat);
        setMoney(money);
    }
    // With a stake of 100 and a delta of -3, the change is -300 chips: Casino mode shows -300, any
    // other mode shows -3.
    double shown = pointMode_ == engine::thirteen::PointMode::Casino ? static_cast<double>(change)
                                                                     : static_cast<double>(delta);
    // The lucky star doubles what the user sees; the stored chips moved by the plain change.
    if (seat == 0 && kx::get<data::LuckyStar>()) {
        // Doubling in `double` cannot overflow as an `int` would: 2,000,000,000 becomes
        // 4,000,000,000 and is then shown as 2,147,483,647.
        shown *= 2;
    }
    showChangedPoints(truncateSaturating<int>(shown));
    // The test is on the untruncated value, so a delta of 0.5 still asks for an emotion, with
    // point 0.
    if (delta != 0) {
        showEmotion(truncateSaturating<signed char>(delta));
    }
}

long long CardPlayer::getChangedMoney(float delta, engine::thirteen::PointMode /*mode*/) const {
    const float change = static_cast<float>(getChosenStake()) * delta;
    // A stake of 250 and a delta of -2 give -500. The result is held to the 32-bit range although
    // the return type is wider.
    return truncateSaturating<std::int32_t>(change);
}

void CardPlayer::play(engine::core::CardCollection cards) const {
    if (auto* controller = getThirteenController()) {
        controller->processCommand(engine::thirteen::command::Play(cards));
    }
}

void CardPlayer::pass() const {
    if (auto* controller = getThirteenController()) {
        controller->processCommand(engine::thirteen::command::Pass());
    }
}

void CardPlayer::think() const {
    // Uses the general controller without a cast, so any kind will do and a missing one is not
    // reported, unlike in `play` and `pass`.
    if (auto* controller = getControllerManager().getController()) {
        controller->think(getPlayerIndex(), waitingDuration_, thinkingDuration_);
    }
}

bool CardPlayer::verify(engine::core::CardCollection cards) const {
    const auto* controller = getThirteenController();
    // A missing controller counts as "may not be played".
    return controller != nullptr && controller->verify(cards);
}

std::vector<engine::thirteen::Action> CardPlayer::getLegalMoves() const {
    const engine::thirteen::State* state = getSeatState();
    // The cast cannot wrap, since `getSeatState` gives null for a negative seat.
    return state != nullptr ? state->getLegalMoves(static_cast<unsigned>(getPlayerIndex()))
                            : std::vector<engine::thirteen::Action>();
}

std::vector<engine::thirteen::Action> CardPlayer::getPossibleMoves() const {
    const engine::thirteen::State* state = getSeatState();
    return state != nullptr ? state->getPossibleMoves(static_cast<unsigned>(getPlayerIndex()))
                            : std::vector<engine::thirteen::Action>();
}

const engine::thirteen::State* CardPlayer::getSeatState() const {
    const int seat = getPlayerIndex();
    // Checked before the controller is fetched, so a view without a valid seat gets null with no
    // assertion line.
    if (seat < 0 || seat >= static_cast<int>(engine::thirteen::State::PlayerCount)) {
        return nullptr;
    }
    const auto* controller = getThirteenController();
    return controller != nullptr ? controller->getCurrentState() : nullptr;
}

// The table always installs the game's controller; anything else is a programming error.
engine::thirteen::ThirteenController* CardPlayer::getThirteenController() const {
    auto* controller = getControllerManager().getController();
    // Casting a null pointer gives null, so a missing controller and one of another type are both
    // reported here, and callers need just one null check.
    auto* thirteen = dynamic_cast<engine::thirteen::ThirteenController*>(controller);
    if (thirteen == nullptr) {
        KX_ASSERTION_LINE(Source, "getThirteenController");
    }
    return thirteen;
}

bool CardPlayer::isOwnSeat(unsigned seat) const {
    const int own = getPlayerIndex();
    // The sign test comes first because -1 converted to unsigned is a huge number that could equal
    // a passed seat.
    return own >= 0 && static_cast<unsigned>(own) == seat;
}

} // namespace dravlon
