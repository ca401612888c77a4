/*
 * Runs one deal for four seats: an action goes to the play or pass step of a rule set built once
 * for each points policy. A play replaces the set on the table, may rank the seat and end the
 * deal, and otherwise moves the turn. A pass only marks the seat and moves the turn, and a turn
 * that comes back to the owner of the set opens a new round. Each step queues events when a list
 * is given. The last part saves the deal as strings and checks it when it is read back.
 */
#include "engine/thirteen/State.h"

#include <random>

#include "engine/core/KeyMap.h"
#include "engine/core/Random.h"
#include "engine/thirteen/CasinoPoints.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/Evaluator.h"
#include "engine/thirteen/Fragmentor.h"
#include "engine/thirteen/ScorePoints.h"
#include "engine/thirteen/StateEventPusher.h"

namespace engine::thirteen {

using core::CardCollection;

namespace {

constexpr unsigned Seats = State::PlayerCount;
const CardCollection ThreeOfSpades(std::uint64_t{1});

// Wraps round the table: seat 3 and one step gives 0, seat 2 and three steps gives 1.
unsigned clockwise(int seat, unsigned steps = 1) { return (static_cast<unsigned>(seat) + steps) % Seats; }

// A null list means that nobody listens and no event is built, which is how random playouts run.
template <typename Event, typename... Values>
void push(core::StateEventVector* events, Values&&... values) {
    if (events != nullptr) {
        StateEventPusher<true>::push<Event>(*events, std::forward<Values>(values)...);
    }
}

// Rankings outside the switch, such as Frozen and Compensating, give 0 here; their points are
// moved by the frozen-seat step.
template <typename Points>
float getRankingPoints(PlayerRanking ranking) {
    switch (ranking) {
    case PlayerRanking::First: return Points::First;
    case PlayerRanking::Second: return Points::Second;
    case PlayerRanking::Third: return Points::Third;
    case PlayerRanking::Fourth: return Points::Fourth;
    case PlayerRanking::InstantWinner: return Points::InstantWinner;
    case PlayerRanking::InstantLoser: return Points::InstantLoser;
    default: return 0;
    }
}

} // namespace

// The steps of a deal that move points, once per points policy.
template <typename Points>
struct State::Rules {
    // Takes the cards as a legal move of the seat to move. The old set and its owner must be read
    // before the new ones overwrite them, as they decide who pays if a bomb ends the round.
    static void play(State& state, CardCollection cards, core::StateEventVector* events) {
        const unsigned seat = static_cast<unsigned>(state.nextPlayerIndex_);
        state.lastAction_ = Action::createPlayAction(cards);
        state.lastPlayerIndex_ = static_cast<int>(seat);
        // A required set binds one play only, so it is dropped as soon as a play is made.
        state.requiredCollection_ = CardCollection();
        // Adds the value of the set being beaten, not of the one played. The set that finally wins
        // the round is therefore never part of the total.
        state.accumulatedPoints_ += Evaluator<Points>::evaluate(state.winningCollection_);
        const CardCollection beaten = state.winningCollection_;
        state.beatenPlayerIndex_ = state.winningPlayerIndex_;
        state.winningPlayerIndex_ = static_cast<int>(seat);
        state.winningCollection_ = cards;
        PlayerState& player = state.players_[seat];
        player.play(cards);
        push<CardsPlayedEvent>(events, seat, beaten, cards, player.getCardCollection());
        // A new set gives seats that passed twice another chance in a bomb round. The first pass
        // stays recorded, and finished seats keep both flags.
        for (PlayerState& each : state.players_) {
            each.resetPassBomb();
        }
        // Finishing comes before the turn moves, because the search for the next seat relies on
        // the pass flags that finishing sets.
        checkFinished(state, seat, events);
        if (!state.isOver()) {
            nextTurn(state, events);
        }
    }

    // couldBeat: 0 or 1 when the caller knows whether the seat's optimized
    // moves against the set held a play, -1 to find out.
    static void pass(State& state, core::StateEventVector* events, int couldBeat = -1) {
        const unsigned seat = static_cast<unsigned>(state.nextPlayerIndex_);
        PlayerState& player = state.players_[seat];
        if (couldBeat < 0) {
            player.pass(state.winningCollection_);
        } else {
            player.pass(couldBeat == 1);
        }
        state.lastAction_ = Action::createPassAction();
        state.lastPlayerIndex_ = static_cast<int>(seat);
        push<PlayerPassedEvent>(events, seat, player.getCardCollection());
        // The set to beat is unchanged, so is whether the round is a bomb round.
        nextTurn(state, events, false);
    }

    static void nextTurn(State& state, core::StateEventVector* events, bool setChanged = true) {
        // Twos or a bomb on the table turn the round into a bomb round, and the flag then stays on
        // until the next round. Seats that passed once before are back in the turn order from here
        // on.
        if (setChanged && !state.bombRound_ &&
            (Checker::isTwos(state.winningCollection_) || Checker::isBomb(state.winningCollection_))) {
            state.bombRound_ = true;
        }
        // At most one lap: a seat that must not be skipped or the round's
        // winner always comes within it in a possible deal.
        unsigned seat = clockwise(state.lastPlayerIndex_);
        // The owner of the set stops the walk even if it is finished. With owner 2, last seat 3,
        // and seats 0 and 1 to be skipped, the walk goes 0, 1, 2 and a new round starts.
        for (unsigned step = 1; step < Seats && static_cast<int>(seat) != state.winningPlayerIndex_ &&
                                mustSkip(state, seat);
             ++step) {
            seat = clockwise(static_cast<int>(seat));
        }
        if (static_cast<int>(seat) == state.winningPlayerIndex_) {
            newRound(state, events);
        } else {
            state.nextPlayerIndex_ = static_cast<int>(seat);
        }
    }

    // One pass takes a seat out of an ordinary round, two out of a bomb round. Finished seats have
    // both flags set, so they are skipped in either kind.
    static bool mustSkip(const State& state, unsigned seat) {
        const PlayerState& player = state.players_[seat];
        return state.bombRound_ ? player.isPassedBomb() : player.isPassed();
    }

    static void newRound(State& state, core::StateEventVector* events) {
        const int beaten = state.beatenPlayerIndex_;
        const int winner = state.winningPlayerIndex_;
        // A bomb that beat something collects the whole total of the round from the seat whose set
        // was beaten last, not from each beaten seat. Nothing is paid if that seat has gone out.
        // This has to run before the round's fields are cleared below.
        if (beaten != -1 && !state.players_[beaten].isOutOfCards() && state.accumulatedPoints_ > 0 &&
            Checker::isBomb(state.winningCollection_)) {
            transfer(state, static_cast<unsigned>(beaten), static_cast<unsigned>(winner), state.accumulatedPoints_,
                     events);
        }
        for (PlayerState& player : state.players_) {
            player.newRound();
        }
        state.bombRound_ = false;
        state.winningCollection_ = CardCollection();
        state.nextPlayerIndex_ = winner;
        state.winningPlayerIndex_ = -1;
        state.beatenPlayerIndex_ = -1;
        state.accumulatedPoints_ = 0;
        // The winner leads, but it may have gone out with its last set. The lead then moves
        // clockwise to the first seat still playing; the step limit keeps the loop finite.
        for (unsigned step = 0; step < Seats && state.players_[state.nextPlayerIndex_].isFinished(); ++step) {
            state.nextPlayerIndex_ = static_cast<int>(clockwise(state.nextPlayerIndex_));
        }
    }

    // The loser's PointsChanged comes before the gainer's.
    static void transfer(State& state, unsigned from, unsigned to, float amount, core::StateEventVector* events) {
        changePoints(state, from, -amount, events);
        changePoints(state, to, amount, events);
    }

    // The change is added before the event is queued, so the total in the event already includes
    // it.
    static void changePoints(State& state, unsigned seat, float change, core::StateEventVector* events) {
        PlayerState& player = state.players_[seat];
        player.addPoints(change);
        push<PointsChangedEvent>(events, seat, player.getPoints(), change, state);
    }

    // The seat is finished before either event is queued, so the state handed to the points event
    // already shows it as ranked.
    static void rank(State& state, unsigned seat, PlayerRanking ranking, float change,
                     core::StateEventVector* events) {
        PlayerState& player = state.players_[seat];
        player.addPoints(change);
        player.finish(ranking);
        push<PointsChangedEvent>(events, seat, player.getPoints(), change, state);
        push<PlayerFinishedEvent>(events, seat, ranking, InstantWin::None, player.getCardCollection());
    }

    static void checkFinished(State& state, unsigned seat, core::StateEventVector* events) {
        if (!state.players_[seat].isOutOfCards()) {
            return;
        }
        // Read this before anyone is marked as finished. Seats can freeze only when the first seat
        // goes out, so later finishers skip that check.
        PlayerRanking ranking = state.getNextRanking();
        float change = getRankingPoints<Points>(ranking);
        if (ranking == PlayerRanking::First && checkFrozenPlayers(state, seat, events)) {
            // Its gain from the frozen seats was queued already.
            ranking = PlayerRanking::FirstWithFrozen;
            // The first finisher gets the frozen seats' penalties instead of the usual amount for
            // First. Ranking it with 0 avoids paying it twice.
            change = 0;
        }
        rank(state, seat, ranking, change, events);
        checkOver(state, seat, events);
    }

    // The result is negative. In a score match the base is 6, so a hand whose cards are valued at
    // 4 gives -(6 + 4) = -10.
    static float getFrozenPenalty(const PlayerState& player) {
        return -(Points::FrozenBase + Fragmentor<Points>::evaluate(player.getCardCollection()));
    }

    static bool checkFrozenPlayers(State& state, unsigned first, core::StateEventVector* events) {
        StaticVector<unsigned, Seats> frozen;
        for (unsigned seat = Seats; seat-- > 0;) {
            PlayerState& player = state.players_[seat];
            // Thirteen cards means a full hand, so the seat has not played a card in this deal.
            if (!player.isFinished() && player.getCardCollection().size() == 13) {
                // Frozen seats must be finished before the compensator is looked for, since that
                // search accepts finished seats only.
                player.finish(PlayerRanking::Frozen);
                frozen.push_back(seat);
            }
        }
        if (frozen.empty()) {
            return false;
        }
        float total = 0;
        for (const unsigned seat : frozen) {
            total += getFrozenPenalty(state.players_[seat]);
        }
        // A single frozen seat pays for itself. From two on, one seat may have to pay for all of
        // them: penalties of -6 and -10 become -16 for the compensator and 0 for the other.
        const int compensator = frozen.size() >= 2 ? findCompensator(state, first) : -1;
        if (compensator != -1) {
            changePoints(state, static_cast<unsigned>(compensator), total, events);
            state.players_[compensator].setRanking(PlayerRanking::Compensating);
        } else {
            for (const unsigned seat : frozen) {
                changePoints(state, seat, getFrozenPenalty(state.players_[seat]), events);
            }
        }
        // These events wait until the points are settled, so that the paying seat is reported as
        // Compensating and not as Frozen.
        for (const unsigned seat : frozen) {
            const PlayerState& player = state.players_[seat];
            push<PlayerFinishedEvent>(events, seat, player.getRanking(), InstantWin::None, player.getCardCollection());
        }
        // The total is negative, so its opposite is the gain: -16 taken from the frozen seats
        // gives the first finisher +16.
        changePoints(state, first, -total, events);
        return true;
    }

    // The first finished seat clockwise after the first finisher that passed
    // while it could have beaten the set on the table.
    static int findCompensator(const State& state, unsigned first) {
        // The fourth step comes back to the first finisher, which does not match because it is
        // ranked only after this search.
        for (unsigned step = 1; step <= Seats; ++step) {
            const unsigned seat = clockwise(static_cast<int>(first), step);
            const PlayerState& player = state.players_[seat];
            if (player.isFinished() && player.shouldCompensate()) {
                return static_cast<int>(seat);
            }
        }
        return -1;
    }

    static void checkOver(State& state, unsigned justFinished, core::StateEventVector* events) {
        const unsigned finished = state.countFinishedPlayers();
        if (finished < 3) {
            return;
        }
        // With all three opponents frozen every seat is ranked already.
        if (finished == 3) {
            // Exactly one seat is left unfinished here, so the downward walk finds it before the
            // index can pass 0.
            unsigned last = Seats - 1;
            while (state.players_[last].isFinished()) {
                --last;
            }
            // Frozen seats take no place, so the last seat is not always Fourth. With one frozen
            // seat it becomes Third, and with two the deal ends at once and it becomes Second.
            const PlayerRanking ranking = state.getNextRanking();
            rank(state, last, ranking, getRankingPoints<Points>(ranking), events);
            // Only a seat that comes Fourth pays for the costly cards left in its hand, and the
            // payment goes to the seat whose finish ended the deal.
            if (ranking == PlayerRanking::Fourth) {
                const float costly = Fragmentor<Points>::evaluate(state.players_[last].getCardCollection());
                if (costly != 0) {
                    transfer(state, last, justFinished, costly, events);
                }
            }
        }
        push<GameOverEvent>(events);
    }

    static void checkInstantWin(State& state, bool firstMatch, int startSeat, core::StateEventVector* events) {
        bool any = false;
        // Every hand is examined even after a match, so each seat's stored result is fresh when
        // the winner is chosen.
        for (PlayerState& player : state.players_) {
            player.checkInstantWin(firstMatch);
            any = any || player.isInstantWin();
        }
        if (!any) {
            return;
        }
        // A start seat outside 0 to 3 counts as seat 0.
        const int start = startSeat >= 0 && startSeat < static_cast<int>(Seats) ? startSeat : 0;
        unsigned winner = static_cast<unsigned>(start);
        // At least one seat matches, so the walk ends. If several do, the first one clockwise from
        // the start wins, and the others are ranked as losers like everyone else.
        while (!state.players_[winner].isInstantWin()) {
            winner = clockwise(static_cast<int>(winner));
        }
        const InstantWin kind = state.players_[winner].getInstantWin();
        float collected = 0;
        for (unsigned seat = Seats; seat-- > 0;) {
            PlayerState& player = state.players_[seat];
            const bool isWinner = seat == winner;
            player.finish(isWinner ? PlayerRanking::InstantWinner : PlayerRanking::InstantLoser);
            push<PlayerFinishedEvent>(events, seat, player.getRanking(), kind, player.getCardCollection());
            if (!isWinner) {
                // Losers pay for costly cards in their hands only against six sequential pairs;
                // for the other kinds this part is 0.
                const float costly = kind == InstantWin::SixSequentialPairs
                                         ? Fragmentor<Points>::evaluate(player.getCardCollection())
                                         : 0;
                collected += costly;
                changePoints(state, seat, Points::InstantLoser - costly, events);
            }
        }
        // In a score match, losers' hands costing 0, 4 and 7 bring the winner 6 + 11 = 17. The
        // winner is paid last because the sum is known only after the loop.
        changePoints(state, winner, Points::InstantWinner + collected, events);
        push<GameOverEvent>(events);
    }
};

State::State(PointMode pointMode, const Hands& hands, int firstPlayer, CardCollection required)
    : nextPlayerIndex_(firstPlayer), requiredCollection_(required), pointMode_(pointMode) {
    for (unsigned seat = 0; seat < Seats; ++seat) {
        players_[seat].setCardCollection(hands[seat]);
    }
}

// The action is not checked against the legal moves, and the next player index must name a seat. A
// play ignores couldBeat.
void State::apply(const Action& action, core::StateEventVector* events, int couldBeat) {
    switch (pointMode_) {
    case PointMode::Score:
        action.isPass() ? Rules<points::ScorePoints>::pass(*this, events, couldBeat)
                        : Rules<points::ScorePoints>::play(*this, action.getCollection(), events);
        break;
    case PointMode::Casino:
        action.isPass() ? Rules<points::CasinoPoints>::pass(*this, events, couldBeat)
                        : Rules<points::CasinoPoints>::play(*this, action.getCollection(), events);
        break;
    }
}

void State::checkInstantWin(bool firstMatch, int startSeat, core::StateEventVector* events) {
    switch (pointMode_) {
    case PointMode::Score:
        Rules<points::ScorePoints>::checkInstantWin(*this, firstMatch, startSeat, events);
        break;
    case PointMode::Casino:
        Rules<points::CasinoPoints>::checkInstantWin(*this, firstMatch, startSeat, events);
        break;
    }
}

std::vector<Action> State::getActions() const {
    return nextPlayerIndex_ < 0 ? std::vector<Action>() : getLegalMoves(static_cast<unsigned>(nextPlayerIndex_));
}

// Empty for a seat that is not to move and once the deal is over.
std::vector<Action> State::getLegalMoves(unsigned i) const {
    std::vector<Action> moves;
    if (static_cast<int>(i) == nextPlayerIndex_ && !isOver()) {
        findMoves(i, [&](const Action& action) { moves.push_back(action); }, find_optimized_tag());
    }
    return moves;
}

// Unlike the legal moves, this does not ask whose turn it is, and it runs the full search instead
// of the optimized one.
std::vector<Action> State::getPossibleMoves(unsigned i) const {
    std::vector<Action> moves;
    findMoves(i, [&](const Action& action) { moves.push_back(action); }, find_all_tag());
    return moves;
}

bool State::playRandomMove() {
    if (isOver() || nextPlayerIndex_ < 0) {
        return false;
    }
    // Each thread has its own generator, so parallel playouts need no lock.
    thread_local std::minstd_rand random(core::getSystemSeed());
    // The moves go into a buffer that is never cleared (only the reported
    // part is read), and one random number picks among them: a playout
    // draws one number per move instead of one per candidate.
    constexpr std::uint32_t BufferSize = 128;
    std::uint64_t masks[BufferSize];
    std::uint32_t seen = 0;
    const auto seat = static_cast<unsigned>(nextPlayerIndex_);
    findMoves(
        seat,
        [&](const Action& action) {
            // Counting goes on after the buffer is full, so that moves beyond it have the same
            // chance of being picked.
            if (seen < BufferSize) {
                masks[seen] = action.getCollection().getMask();
            }
            ++seen;
        },
        find_optimized_tag());
    if (seen == 0) {
        return false;
    }
    const std::uint32_t pick = core::uniformInt(random, 0, seen - 1);
    // Mask 0 stands for the pass. It is also a placeholder when the pick lies beyond the buffer,
    // replaced by the second walk below.
    Action chosen = Action::createPlayAction(core::CardCollection(pick < BufferSize ? masks[pick] : 0));
    if (pick >= BufferSize) {
        // More moves than the buffer holds: walk them again to the chosen one.
        std::uint32_t index = 0;
        // This relies on both walks listing the moves in the same order: with a pick of 130, the
        // 131st move reported is taken.
        findMoves(
            seat,
            [&](const Action& action) {
                if (index++ == pick) {
                    chosen = action;
                }
            },
            find_optimized_tag());
    }
    // On an ordinary turn the moves just listed are the seat's optimized
    // moves against the set, pass first: whether they held a play is what a
    // pass needs to know, so it need not list them again.
    const PlayerState& player = players_[seat];
    // A seat that has already passed, or that must play a required set, may get a different list,
    // so its count says nothing about beating the set.
    const bool ordinaryTurn = !player.isPassed() && requiredCollection_.isEmpty();
    // The pass is one of the listed moves, so a count of 1 means there was no play and 2 or more
    // means there was one.
    apply(chosen, nullptr, chosen.isPass() && ordinaryTurn ? static_cast<int>(seen > 1) : -1);
    return true;
}

// Null unless the deal is new.
std::unique_ptr<core::detail::StateEventBase> State::newGameEvent() const {
    if (!isNew()) {
        return nullptr;
    }
    return std::make_unique<HandsDealtEvent>(static_cast<unsigned>(nextPlayerIndex_), getCollections());
}

// Null once the deal is over. A free lead is announced as a round start, any other turn together
// with the set to beat.
std::unique_ptr<core::detail::StateEventBase> State::nextTurnEvent() const {
    if (!isNew() && isOver()) {
        return nullptr;
    }
    const unsigned seat = static_cast<unsigned>(nextPlayerIndex_);
    const PlayerState& player = players_[seat];
    if (isNew() || isNewRound()) {
        return std::make_unique<RoundStartedEvent>(seat, player.getCardCollection());
    }
    return std::make_unique<TurnStartedEvent>(seat, player.isPassed(), player.getCardCollection(), winningCollection_);
}

Hands State::getCollections() const {
    Hands hands;
    for (unsigned seat = 0; seat < Seats; ++seat) {
        hands[seat] = players_[seat].getCardCollection();
    }
    return hands;
}

InstantWin State::getInstantWin() const {
    for (unsigned seat = Seats; seat-- > 0;) {
        if (players_[seat].isInstantWin()) {
            return players_[seat].getInstantWin();
        }
    }
    return InstantWin::None;
}

unsigned State::countFinishedPlayers() const {
    unsigned count = 0;
    for (const PlayerState& player : players_) {
        count += player.isFinished() ? 1 : 0;
    }
    return count;
}

PlayerRanking State::getNextRanking() const {
    static constexpr PlayerRanking order[] = {PlayerRanking::First, PlayerRanking::Second, PlayerRanking::Third,
                                              PlayerRanking::Fourth};
    unsigned ranked = 0;
    for (const PlayerState& player : players_) {
        const PlayerRanking ranking = player.getRanking();
        // Frozen and compensating seats do not use up a place. FirstWithFrozen does: with one such
        // seat and one frozen seat the count is 1, and the next ranking is Second.
        if (player.isFinished() && ranking != PlayerRanking::Frozen && ranking != PlayerRanking::Compensating) {
            ++ranked;
        }
    }
    // The limit keeps the index inside the table when all four seats are already counted.
    return order[ranked < 4 ? ranked : 3];
}

bool State::isRankedInstantly() const {
    for (const PlayerState& player : players_) {
        if (player.getRanking() == PlayerRanking::InstantWinner) {
            return true;
        }
    }
    return false;
}

// A compensating seat comes before the first finisher. After an instant win there is no such seat
// and the result is -1.
int State::getFirstPlayerIndex() const {
    if (isRankedInstantly()) {
        return -1;
    }
    for (const PlayerRanking wanted : {PlayerRanking::Compensating, PlayerRanking::First}) {
        for (int seat = Seats - 1; seat >= 0; --seat) {
            const PlayerRanking ranking = players_[seat].getRanking();
            if (ranking == wanted || (wanted == PlayerRanking::First && ranking == PlayerRanking::FirstWithFrozen)) {
                return seat;
            }
        }
    }
    return -1;
}

// Goes with the -1 above: after an instant win no seat is named, and the three of spades is
// required instead.
CardCollection State::getNextRequiredCollection() const {
    return isRankedInstantly() ? ThreeOfSpades : CardCollection();
}

// ---- saved form ----

namespace {

void saveSeatIndex(KeyMap& map, const std::string& key, int seat) {
    save(map, key, static_cast<unsigned>(seat));
}

// Seat indexes are saved unsigned, -1 as 4294967295.
bool loadSeatIndex(const KeyMap& map, const std::string& key, int& seat, bool allowNone) {
    std::uint32_t value = 0;
    if (!load(map, key, value)) {
        return false;
    }
    // The none value is translated before the range test, so 4294967295 becomes -1 while 4 is
    // refused. The output is written only after every test has passed.
    const int index = value == 4294967295u ? -1 : static_cast<int>(value);
    if (value != 4294967295u && value >= Seats) {
        return false;
    }
    if (index == -1 && !allowNone) {
        return false;
    }
    seat = index;
    return true;
}

bool isCardSet(CardCollection cards) { return (cards.getMask() & ~CardCollection::AllCards) == 0; }

} // namespace

// The bomb-round flag is not written, because loading works it out again from the winning set.
State::StateMap State::save() const {
    StateMap map;
    saveSeatIndex(map, "last_player_index", lastPlayerIndex_);
    saveSeatIndex(map, "next_player_index", nextPlayerIndex_);
    saveSeatIndex(map, "winning_player_index", winningPlayerIndex_);
    saveSeatIndex(map, "beaten_player_index", beatenPlayerIndex_);
    engine::save(map, "accumulated_points", accumulatedPoints_);
    engine::save(map, "last_collection", lastAction_.getCollection());
    engine::save(map, "winning_collection", winningCollection_);
    engine::save(map, "required_collection", requiredCollection_);
    engine::save(map, "point_mode", static_cast<unsigned>(pointMode_));
    for (unsigned seat = 0; seat < Seats; ++seat) {
        players_[seat].save(seat, map);
    }
    return map;
}

namespace {

// Rankings given while the deal goes on; the others (Fourth and the instant results) end it.
bool isRankingOfADealInPlay(PlayerRanking ranking) {
    switch (ranking) {
    case PlayerRanking::None:
    case PlayerRanking::First:
    case PlayerRanking::Second:
    case PlayerRanking::Third:
    case PlayerRanking::FirstWithFrozen:
    case PlayerRanking::Frozen:
    case PlayerRanking::Compensating:
        return true;
    default:
        return false;
    }
}

// A seat that went out has no cards; a frozen one keeps all of its own, as does a seat still playing.
bool handFitsRanking(const PlayerState& player) {
    switch (player.getRanking()) {
    case PlayerRanking::First:
    case PlayerRanking::Second:
    case PlayerRanking::Third:
    case PlayerRanking::FirstWithFrozen:
        return player.isOutOfCards();
    default:
        return !player.isOutOfCards();
    }
}

// Finished seats are skipped by both flags; a second pass needs a first; at a free lead nobody
// still playing has passed.
bool passFlagsFitRound(const PlayerState& player, bool freeLead) {
    if (player.isFinished()) {
        return player.isPassed() && player.isPassedBomb();
    }
    if (freeLead) {
        return !player.isPassed() && !player.isPassedBomb();
    }
    // Refuses one combination only: a second pass without a first.
    return player.isPassed() || !player.isPassedBomb();
}

} // namespace

bool State::holdsTogether() const {
    // A finished deal has no turn left to check, so it is accepted as it is.
    if (isOver()) {
        return true;
    }
    // The third finish ends a deal, so more than two finished seats in one that is not over cannot
    // be right.
    if (countFinishedPlayers() > PlayerCount - 2) {
        return false;
    }
    for (const PlayerState& player : players_) {
        if (!isRankingOfADealInPlay(player.getRanking()) || !handFitsRanking(player) ||
            !passFlagsFitRound(player, isNewRound())) {
            return false;
        }
    }
    const PlayerState& toMove = players_[nextPlayerIndex_];
    // At a free lead the table must be empty with nobody beaten. Otherwise there must be a set to
    // beat, owned by a seat other than the mover and different from the beaten one.
    const bool roundAgrees = isNewRound() ? winningCollection_.isEmpty() && beatenPlayerIndex_ == -1
                                          : !winningCollection_.isEmpty() && winningPlayerIndex_ != nextPlayerIndex_ &&
                                                !isNew() && beatenPlayerIndex_ != winningPlayerIndex_;
    const bool moverMayAct = !toMove.isFinished() && !(bombRound_ ? toMove.isPassedBomb() : toMove.isPassed());
    const bool requiredAgrees =
        requiredCollection_.isEmpty() || (isNewRound() && toMove.getCardCollection().contains(requiredCollection_));
    // The move search comes last, so it runs only on a deal that has passed the cheaper tests.
    return roundAgrees && moverMayAct && requiredAgrees && !getActions().empty();
}

bool State::load(const StateMap& map) {
    // Everything is read into a separate state, so a refused map leaves this one unchanged.
    State loaded;
    CardCollection last;
    unsigned pointMode = 0;
    // The next player is the one index that may not be none, since the later checks use it to pick
    // a seat.
    bool complete = loadSeatIndex(map, "last_player_index", loaded.lastPlayerIndex_, true) &&
                    loadSeatIndex(map, "next_player_index", loaded.nextPlayerIndex_, false) &&
                    loadSeatIndex(map, "winning_player_index", loaded.winningPlayerIndex_, true) &&
                    loadSeatIndex(map, "beaten_player_index", loaded.beatenPlayerIndex_, true) &&
                    engine::load(map, "accumulated_points", loaded.accumulatedPoints_) &&
                    engine::load(map, "last_collection", last) &&
                    engine::load(map, "winning_collection", loaded.winningCollection_) &&
                    engine::load(map, "required_collection", loaded.requiredCollection_) &&
                    engine::load(map, "point_mode", pointMode) && pointMode <= 1;
    for (unsigned seat = Seats; complete && seat-- > 0;) {
        complete = loaded.players_[seat].load(seat, map);
    }
    if (!complete || !isCardSet(last) || !isCardSet(loaded.winningCollection_) ||
        !isCardSet(loaded.requiredCollection_)) {
        return false;
    }
    // Collects the cards of the hands seen so far; an overlap with the next hand means that one
    // card is held twice.
    std::uint64_t held = 0;
    for (const PlayerState& player : loaded.players_) {
        if ((held & player.getCardCollection().getMask()) != 0) {
            return false;
        }
        held |= player.getCardCollection().getMask();
    }
    // Cards already played cannot still be in a hand.
    if ((held & (last.getMask() | loaded.winningCollection_.getMask())) != 0) {
        return false;
    }
    loaded.pointMode_ = static_cast<PointMode>(pointMode);
    // An empty last set becomes a pass.
    loaded.lastAction_ = Action::createPlayAction(last);
    // Must be set before the consistency check, which uses it to decide whether the mover may
    // still act.
    loaded.bombRound_ = Checker::isTwos(loaded.winningCollection_) || Checker::isBomb(loaded.winningCollection_);
    if (!loaded.holdsTogether()) {
        return false;
    }
    *this = loaded;
    return true;
}

} // namespace engine::thirteen
