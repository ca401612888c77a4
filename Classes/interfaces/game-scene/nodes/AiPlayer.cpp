/*
 * Shows one seat at the table: avatar, face-down pile with its counter, pass marker, and the cards
 * and badge at the finish. Match events drive it: listeners added by registerEvents keep the
 * counter, pass marker and turn border current, and a separate listener, added when the node
 * enters the scene, handles the finish. A finish whose cards must stay hidden leaves the hand
 * behind until the game-over event turns it over. While cards are being dealt, three calls
 * (started, one per card, finished) count them up in a temporary set. A restored match goes
 * through the same update methods, so it ends in the same picture.
 */
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"

#include <charconv>
#include <new>

#include "Classes/common/MemberBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"
#include "Classes/interfaces/game-scene/nodes/SeatParts.h"
#include "Classes/services/AudioInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/CardDescription.h"
#include "engine/thirteen/CasinoPoints.h"
#include "engine/thirteen/Fragmentor.h"
#include "engine/thirteen/Generator.h"
#include "engine/thirteen/ScorePoints.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/Director.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;
using engine::thirteen::InstantWin;
using engine::thirteen::PlayerRanking;
using engine::thirteen::PointMode;

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/AiPlayer";
constexpr unsigned char kInfoOutlineAlpha = 200;
constexpr int kInfoOutlineWidth = 2;

// Where each seat sits on the table, as a share of the parent's size.
constexpr stage::Vec2 kSeatPositions[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};

// Succeeds only if the whole text is one unsigned number. "12" gives 12; "12a" stops before the
// end and fails although out already holds 12, so out must be read only after a true result. Empty
// text, a minus sign, a leading space or a value too large for unsigned also fail.
bool readUnsigned(const std::string& text, unsigned& out) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && rest == end;
}

// The penalty fragments of a hand under the match's point rules, as one set.
CardCollection specialCards(const CardCollection& hand, PointMode mode) {
    namespace points = engine::thirteen::points;
    // The point mode picks the rule set that decides which cards count as fragments, so the same
    // hand can give different sets in a casino match and a score match.
    const auto fragments = mode == PointMode::Casino ? engine::thirteen::Fragmentor<points::CasinoPoints>::find(hand)
                                                     : engine::thirteen::Fragmentor<points::ScorePoints>::find(hand);
    CardCollection all;
    // The fragments are merged because callers only ask whether a card belongs to one of them.
    // With no fragments the result is an empty set.
    for (const CardCollection& fragment : fragments) {
        all = all | fragment;
    }
    return all;
}

} // namespace

// The nothrow form turns a failed allocation into a null pointer, which is handed on to
// initializedOrNull instead of an exception leaving this call.
AiPlayer* AiPlayer::create(unsigned seat, PointMode mode) {
    return stage::initializedOrNull(new (std::nothrow) AiPlayer(),
                                    [seat, mode](AiPlayer* player) { return player->initWithParams(seat, mode); });
}

bool AiPlayer::initWithParams(unsigned seat, PointMode mode) {
    if (!stage::ui::Widget::init()) {
        return false;
    }
    styleObserver_ = std::make_unique<kx::DataHandler>(kx::DataHandler::LowestPriority);
    // The callback captures this without owning it. The observer is held by the player itself, so
    // it must not be handed to anything that outlives the player.
    styleObserver_->setCallback(kx::DataHandler::SetCallback(
        [this](unsigned dataId, const std::string&, const std::string& value) { onStyleChanged(dataId, value); }));
    setPlayerIndex(static_cast<int>(seat));
    setCascadeColorEnabled(true);
    // The mode has to be set before the layout is loaded, since onNodeLoaded uses it to choose
    // between the two avatar boxes.
    setPointMode(mode);
    return true;
}

bool AiPlayer::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    // Only names meant for this node are bound. A member of another target is refused, so that a
    // nested node with an equal member name can't overwrite a field here.
    if (target != static_cast<stage::Ref*>(this)) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("infoLabel_", infoLabel_)
        .bind("counterLabel_", counterLabel_)
        .bind("counterBackground_", counterBackground_)
        .bind("handSprite_", handSprite_)
        .bind("cardSpriteCollection_", cardSpriteCollection_)
        .bind("finishingAnimation_", finishingAnimation_)
        .bind("cardSprite_", cardSprite_)
        .bind("avatarSprite_", avatarSprite_)
        .bind("moneyAvatarSprite_", moneyAvatarSprite_)
        .bind("pointsLabel_", pointsLabel_)
        .bind("emotionContainer_", emotionContainer_)
        .isHandled();
}

void AiPlayer::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    seatparts::reportMissing({infoLabel_, counterLabel_, counterBackground_, handSprite_,
                              cardSpriteCollection_, finishingAnimation_, cardSprite_, avatarSprite_,
                              moneyAvatarSprite_, pointsLabel_, emotionContainer_}, kSource);
    const int seat = getPlayerIndex();
    setPositionType(PositionType::Percent);
    // Positions are shares of the parent's size: seat 1 sits at the full width and half the
    // height. A seat outside 0 to 3 takes the position of seat 0, which keeps the array index in
    // range.
    setPositionPercent(kSeatPositions[seat >= 0 && seat < 4 ? seat : 0]);
    if (infoLabel_ != nullptr) {
        // The label holds a text description of the hand and stays hidden until setDebugEnabled
        // turns it on.
        infoLabel_->setVisible(false);
        infoLabel_->enableOutline(stage::Color4B(0, 0, 0, kInfoOutlineAlpha), kInfoOutlineWidth);
    }
    seatparts::showPart(pointsLabel_, false);
    seatparts::showAvatarBoxFor(getPointMode(), avatarSprite_, moneyAvatarSprite_);
    if (cardSpriteCollection_ != nullptr) {
        // Limits the row of face-up cards to a share of the window's width, so the limit follows
        // the screen and not the size of the seat.
        cardSpriteCollection_->setMaxWidth(FaceUpWidthShare * stage::Director::getInstance()->getWinSize().width);
        cardSpriteCollection_->setMaxDelta(FaceUpStep);
    }
    // Nothing has been dealt yet, so the pile, the badge and the face-up row start hidden.
    // updateCounter and updateRankingState bring them up when there is something to show.
    seatparts::showPart(cardSprite_, false);
    seatparts::showPart(finishingAnimation_, false);
    seatparts::showPart(cardSpriteCollection_, false);
    updateCardSprite();
    // Sets the starting look from the stored style; later changes come in through onStyleChanged.
    updateCounterBackground(seatparts::storedBackStyle(kSource));
}

void AiPlayer::onEnter() {
    stage::ui::Widget::onEnter();
    // The finish listener is added here and not in registerEvents, so a finish is shown even while
    // the other match events aren't registered.
    registerFinishedEvent();
    updateCounterVisibility(kx::get<data::ShowRemainingCards>());
}

void AiPlayer::onExit() {
    stage::ui::Widget::onExit();
    unregisterEvents();
}

AvatarSprite* AiPlayer::getAvatarBox() const {
    // Either box can be null if the layout lacks it, which is why the callers test the result
    // before using it.
    return seatparts::avatarBoxFor(getPointMode(), avatarSprite_, moneyAvatarSprite_);
}

void AiPlayer::setProfile(const PlayerProfile& profile) {
    PlayerProtocol::setProfile(profile);
    if (AvatarSprite* box = getAvatarBox()) {
        box->setProfile(profile);
    }
}

void AiPlayer::show() {
    setVisible(true);
    // Seat 0 appears without its pile. The next updateCounter with a non-empty set shows the pile
    // again.
    if (getPlayerIndex() == 0) {
        seatparts::showPart(cardSprite_, false);
    }
}

void AiPlayer::hide() {
    setVisible(false);
}

void AiPlayer::setMoney(long long money) {
    if (AvatarSprite* box = getAvatarBox()) {
        box->setMoney(money);
    }
}

void AiPlayer::setDebugEnabled(bool enabled) {
    seatparts::showPart(infoLabel_, enabled);
}

void AiPlayer::registerEvents() {
    namespace thirteen = engine::thirteen;
    // A second registration would double every listener, and one pass would then play its sound
    // twice.
    if (isRegistered()) {
        return;
    }
    auto& listeners = getListeners();
    listeners.addListener<thirteen::HandsDealtListener>(
        [this](unsigned, const std::array<CardCollection, 4>& hands) {
            // Forgets a hand kept from the previous deal; otherwise the next game-over event would
            // lay out old cards.
            revealPending_ = false;
            heldHand_.reset();
            const int seat = getPlayerIndex();
            // A seat outside the array counts as an empty hand: the pile is hidden and the counter
            // reads 0.
            updateCounter(seat >= 0 && seat < 4 ? hands[static_cast<std::size_t>(seat)] : CardCollection());
            updateTurnState(false);
            if (getPointMode() == PointMode::Casino) {
                showStoredMoney();
            }
        },
        0);
    listeners.addListener<thirteen::RoundStartedListener>(
        [this](unsigned seat, const CardCollection&) {
            // Done for every seat, not just the one that leads, because a pass holds only for the
            // round in which it was made.
            updatePassingState(false);
            if (isOwn(seat)) {
                think();
                updateTurnState(true);
            }
        },
        0);
    listeners.addListener<thirteen::TurnStartedListener>(
        [this](unsigned seat, bool, const CardCollection&, const CardCollection&) {
            // Unlike the start of a round, a turn leaves the pass markers alone, so seats that
            // passed earlier in the round keep theirs.
            if (isOwn(seat)) {
                think();
                updateTurnState(true);
            }
        },
        0);
    listeners.addListener<thirteen::CardsPlayedListener>(
        [this](unsigned seat, const CardCollection&, const CardCollection&, const CardCollection& hand) {
            if (isOwn(seat)) {
                updateCounter(hand);
                updatePassingState(false);
                updateTurnState(false);
            }
        },
        0);
    listeners.addListener<thirteen::PlayerPassedListener>(
        [this](unsigned seat, const CardCollection&) {
            if (isOwn(seat)) {
                updatePassingState(true);
                updateTurnState(false);
                seatparts::playSound(SoundEffect::Pass);
            }
        },
        0);
    listeners.addListener<thirteen::PointsChangedListener>(
        [this](unsigned seat, float points, float delta, const thirteen::State&) { onPointsChanged(seat, points, delta); },
        0);
    listeners.addListener<thirteen::GameOverListener>([this] { onGameOver(); }, 0);
    listeners.addListener<thirteen::StateRestoredListener>(
        [this](const thirteen::State& state) { onStateRestored(state); }, 0);
    setRegistered(true);
}

void AiPlayer::unregisterEvents() {
    CardPlayer::unregisterEvents();
    // The pointer must be cleared, because registerFinishedEvent does nothing while it is set: a
    // seat that left and re-entered the scene would get no finish event.
    finishedListener_ = nullptr;
}

void AiPlayer::registerFinishedEvent() {
    if (finishedListener_ != nullptr) {
        return;
    }
    finishedListener_ = getListeners().addListener<engine::thirteen::PlayerFinishedListener>(
        [this](unsigned seat, PlayerRanking ranking, InstantWin instantWin, const CardCollection& hand) {
            finished(seat, ranking, instantWin, hand);
        },
        0);
}

void AiPlayer::finished(unsigned seat, PlayerRanking ranking, InstantWin instantWin, const CardCollection& hand) {
    // The event is sent for whichever seat finished, so the other seats ignore it. Past the
    // ranking update, only seat 0 goes on to the sound and the money.
    if (!isOwn(seat)) {
        return;
    }
    updateRankingState(ranking, instantWin, hand);
    if (getPlayerIndex() != 0) {
        return;
    }
    // Only first places and an instant win count as won; second place already plays the losing
    // sound.
    const bool won = ranking == PlayerRanking::First || ranking == PlayerRanking::InstantWinner ||
                     ranking == PlayerRanking::FirstWithFrozen;
    seatparts::playSound(won ? SoundEffect::Win : SoundEffect::Lose);
    if (getPointMode() == PointMode::Casino) {
        showStoredMoney();
    }
}

void AiPlayer::onGameOver() {
    // The flag and the hand are set together in updateRankingState when the cards are laid out
    // with their backs up, and cleared together by the next deal. Seats whose cards are already
    // open have nothing to do here.
    if (!revealPending_ || heldHand_ == nullptr) {
        return;
    }
    setCardsState(CardState::Highlighted);
    highlightSpecialCombinations(*heldHand_);
}

void AiPlayer::onStateRestored(const engine::thirteen::State& state) {
    const int seat = getPlayerIndex();
    // The saved state may have fewer players than the table has seats; a seat beyond its count
    // must not index into it.
    if (seat < 0 || seat >= static_cast<int>(state.getPlayerCount())) {
        return;
    }
    const auto index = static_cast<unsigned>(seat);
    updatePassingState(state.isPassed(index));
    updateTurnState(state.getNextPlayerIndex() == seat);
    const CardCollection hand = state.getCollection(index);
    updateCounter(hand);
    // Has to follow updateCounter, which shows the pile for a non-empty hand. For a ranked seat
    // this call hides it again; in the reverse order the pile would reappear beside the open
    // cards.
    updateRankingState(state.getRanking(index), state.getInstantWin(), hand);
    if (getPointMode() == PointMode::Casino) {
        showStoredMoney();
    }
    // Points are first converted to the amount for this mode, then to a whole number for the
    // floating label.
    showChangedPoints(seatparts::toInt(getChangedMoney(state.getPoints(index), getPointMode())));
}

void AiPlayer::showStoredMoney() {
    const int seat = getPlayerIndex();
    // A negative index means no seat; cast to unsigned it would become a huge key.
    if (seat >= 0) {
        setMoney(kx::get<data::Money>(static_cast<unsigned>(seat)));
    }
}

stage::Vec2 AiPlayer::getDealingPosition() const {
    const stage::Node* pile = cardSprite_;
    if (pile == nullptr || pile->getParent() == nullptr) {
        return convertToWorldSpaceAR(stage::Vec2(0, 0));
    }
    // The pile's position is in its parent's coordinates, so the parent has to convert it to world
    // space. Without a pile, the seat's own anchor point is the target.
    return pile->getParent()->convertToWorldSpace(pile->getPosition());
}

void AiPlayer::showChangedPoints(int amount) {
    seatparts::floatPoints(pointsLabel_, this, amount, stage::Vec2(0, 0));
}

void AiPlayer::onDealingCardStarted() {
    updateCardSprite();
    // A non-null set marks that dealing is under way. onCardDealt adds to it and
    // onDealingCardFinished drops it.
    dealtCards_ = std::make_unique<CardCollection>();
    // An empty set hides the pile and shows 0, until the first card dealt to this seat brings the
    // pile back.
    updateCounter(CardCollection());
    seatparts::showPart(handSprite_, false);
    seatparts::showPart(finishingAnimation_, false);
    seatparts::showPart(cardSpriteCollection_, false);
    if (getPointMode() == PointMode::Casino) {
        showStoredMoney();
    }
}

void AiPlayer::onCardDealt(unsigned index, const Card& card) {
    // Cards for other seats are skipped, as are cards that arrive outside a started deal.
    if (!isOwn(index) || dealtCards_ == nullptr) {
        return;
    }
    dealtCards_->insert(card);
    // Recounts from the whole set, so the third card dealt to this seat shows 3.
    updateCounter(*dealtCards_);
}

void AiPlayer::onDealingCardFinished() {
    dealtCards_.reset();
}

void AiPlayer::updateCardSprite() {
    if (cardSprite_ != nullptr) {
        cardSprite_->setSpriteFrame(CardSprite::backFrameName(seatparts::storedBackStyle(kSource)));
    }
}

void AiPlayer::updateCounter(const CardCollection& cards) {
    // The pile is visible exactly while the set has cards, so playing the last card also removes
    // it.
    seatparts::showPart(cardSprite_, !cards.isEmpty());
    if (infoLabel_ != nullptr) {
        infoLabel_->setString(engine::getDescription(cards));
    }
    if (counterLabel_ != nullptr) {
        counterLabel_->setString(std::to_string(cards.size()));
    }
}

void AiPlayer::updatePassingState(bool passed) {
    seatparts::showPart(handSprite_, passed);
}

void AiPlayer::updateTurnState(bool turn) {
    if (AvatarSprite* box = getAvatarBox()) {
        turn ? box->showBorder() : box->hideBorder();
    }
}

void AiPlayer::setCardsState(CardState state) {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    for (CardSprite* sprite : cardSpriteCollection_->getCardSprites()) {
        sprite->setState(state);
    }
}

void AiPlayer::updateRankingState(PlayerRanking ranking, InstantWin instantWin, const CardCollection& hand) {
    // Not finished yet: the pile returns if cards are left, and traces of an earlier finish are
    // removed.
    if (ranking == PlayerRanking::None) {
        seatparts::showPart(cardSprite_, !hand.isEmpty());
        seatparts::showPart(finishingAnimation_, false);
        seatparts::showPart(cardSpriteCollection_, false);
        return;
    }
    seatparts::showPart(cardSprite_, false);
    if (cardSpriteCollection_ != nullptr) {
        // The row must be filled before the states are set below, because setCardsState works on
        // the sprites the row holds at that moment.
        cardSpriteCollection_->setCardCollection(hand);
        cardSpriteCollection_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
        cardSpriteCollection_->setVisible(true);
    }
    // Fourth is the fallback badge: besides fourth place itself, instant losers and the rankings
    // of the default case show it too.
    PlayerRanking badge = PlayerRanking::Fourth;
    switch (ranking) {
        case PlayerRanking::First:
        case PlayerRanking::Second:
        case PlayerRanking::Third:
        case PlayerRanking::FirstWithFrozen:
            badge = ranking;
            setCardsState(CardState::Normal);
            break;
        case PlayerRanking::Fourth:
            // The last player's remaining cards are opened with the penalty fragments in front and
            // highlighted.
            highlightSpecialCombinations(hand);
            break;
        case PlayerRanking::InstantWinner:
            badge = ranking;
            highlightInstantWinCombination(hand);
            break;
        case PlayerRanking::InstantLoser:
            // Against six sequential pairs the loser's penalty fragments are pointed out; against
            // other instant wins the hand is simply opened.
            if (instantWin == InstantWin::SixSequentialPairs) {
                highlightSpecialCombinations(hand);
            } else {
                setCardsState(CardState::Normal);
            }
            break;
        default:
            // For the remaining rankings the hand stays face down while the deal goes on. It is
            // copied because the reference is only good during this call, and onGameOver needs the
            // cards later.
            setCardsState(CardState::Back);
            revealPending_ = true;
            heldHand_ = std::make_unique<CardCollection>(hand);
            break;
    }
    if (finishingAnimation_ != nullptr) {
        finishingAnimation_->setVisible(true);
        finishingAnimation_->setRanking(badge, instantWin);
    }
}

void AiPlayer::highlightInstantWinCombination(const CardCollection& hand) {
    CardCollection combination;
    // Fills combination with the winning cards. If it stays empty, showFaceUp just opens the hand
    // in code order with nothing highlighted.
    engine::thirteen::Generator(hand).findInstantWinCombination(combination, true);
    showFaceUp(hand, combination);
}

void AiPlayer::highlightSpecialCombinations(const CardCollection& hand) {
    if (hand.isEmpty()) {
        return;
    }
    showFaceUp(hand, specialCards(hand, getPointMode()));
}

void AiPlayer::showFaceUp(const CardCollection& hand, const CardCollection& first) {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    cardSpriteCollection_->setCardCollection(hand);
    cardSpriteCollection_->rearrange(
        0,
        [first](const Card& a, const Card& b) {
            const bool aFirst = first.contains(a), bFirst = first.contains(b);
            return aFirst != bFirst ? aFirst : a.getCode() < b.getCode();
        },
        true);
    for (CardSprite* sprite : cardSpriteCollection_->getCardSprites()) {
        // Each sprite is set one way or the other, which also turns over cards that were showing
        // their backs.
        sprite->setState(first.contains(sprite->getCard()) ? CardState::Highlighted : CardState::Normal);
    }
}

void AiPlayer::onStyleChanged(unsigned dataId, const std::string& value) {
    unsigned number = 0;
    // A value that isn't a complete number is ignored and the present look stays.
    if (!readUnsigned(value, number)) {
        return;
    }
    if (dataId == DataId::CardBackStyle) {
        updateCounterBackground(number);
    } else if (dataId == DataId::ShowRemainingCards) {
        updateCounterVisibility(number != 0);
    }
}

void AiPlayer::updateCounterBackground(unsigned backStyle) {
    if (counterBackground_ != nullptr) {
        // Style 0 takes the classic frame; every other style shares the royal one.
        counterBackground_->setSpriteFrame(backStyle != 0 ? RoyalCounterFrame : ClassicCounterFrame);
    }
}

void AiPlayer::updateCounterVisibility(bool visible) {
    seatparts::showPart(counterLabel_, visible);
    seatparts::showPart(counterBackground_, visible);
}

bool AiPlayer::isOwn(unsigned seat) const {
    // The sign is tested first because -1 cast to unsigned would equal the largest unsigned seat
    // number, and a player without a seat must match none.
    return getPlayerIndex() >= 0 && static_cast<unsigned>(getPlayerIndex()) == seat;
}

} // namespace dravlon
