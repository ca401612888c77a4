/*
 * Animates the cards on the table: the deal from the deck to the seats, and each played set flying
 * in from its seat. Game events registered on entering drive it, apart from dealCards, which is
 * called directly. Two rows are held at most, the current set and the one before it; a new play
 * fades out the older, raises and dims the newer, then lays out a hidden row for the new cards.
 * Pooled sprites fly to the places in that hidden row and return to the pool on landing. The row
 * must therefore exist and be laid out before the flight starts.
 */
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.h"

#include <algorithm>
#include <bit>
#include <new>

#include "Classes/adapter/CardPlayer.h"
#include "Classes/effects/ActionShake.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/services/AudioInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/Ease.h"
#include "platform/stage/FadeOut.h"
#include "platform/stage/FadeTo.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/MoveTo.h"
#include "platform/stage/Random.h"
#include "platform/stage/RemoveSelf.h"
#include "platform/stage/RotateBy.h"
#include "platform/stage/ScaleTo.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/Show.h"
#include "platform/stage/Spawn.h"
#include "platform/stage/TintTo.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;
using engine::thirteen::Checker;

constexpr float kFlightScale = 1.55f;
// The growth in flight ends this much before the move does, so a card arrives at full flight size.
constexpr float kFlightScaleLead = 0.15f;
constexpr float kLandingSeconds = 0.25f;
constexpr float kSlamScale = 2.55f;
constexpr std::uint8_t kSlamOpacity = 128;
constexpr float kSlamDelay = 0.1f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeSpeed = 5;
constexpr float kShakeMagnitude = 5;
// Share of a dealt card's flight spent fading: a flight of 0.5 seconds stays opaque for 0.4 and
// fades over the last 0.1.
constexpr float kFadeShare = 0.2f;
constexpr float kFullTurn = 360;
// Whole width of the random tilt in degrees, half of it to either side.
constexpr float kTilt = 10;
// A sequence topped above the Jack of hearts, a pair above the King of spades.
constexpr unsigned kJackOfHearts = 35;
// Card codes order by rank, then suit, and both limits are compared strictly: a pair whose higher
// card is 40 is not above the limit, one with 41 is.
constexpr unsigned kKingOfSpades = 40;
constexpr unsigned kLongSequence = 7;

const std::vector<SoundEffect> kOrdinary = {SoundEffect::CardPlaced1, SoundEffect::CardPlaced2};
const std::vector<SoundEffect> kTaunts = {SoundEffect::TauntTryMe, SoundEffect::TauntIsItYou,
                                          SoundEffect::TauntGiveUp, SoundEffect::TauntTough, SoundEffect::TauntDie};

// A list of one is played directly and a longer list yields one random pick, so callers pass
// alternatives, not sounds to be played together. Without an audio service nothing happens.
void playSounds(const std::vector<SoundEffect>& sounds) {
    AudioInterface* audio = ServiceLocator::getAudio();
    if (audio == nullptr || sounds.empty()) {
        return;
    }
    if (sounds.size() == 1) {
        audio->playSoundEffect(sounds.front());
    } else {
        audio->playRandomSoundEffectInList(sounds);
    }
}

// A triple, more than four cards, a bomb, or a sequence topped above the Jack of hearts.
bool isStrong(const CardCollection& played) {
    return Checker::isTriple(played) || played.size() > 4 || Checker::isBomb(played) ||
           (Checker::isSequence(played) && played.highest().getCode() > kJackOfHearts);
}

// Removing a sprite from its parent can drop the last reference to it, so one is held until the
// pool has taken the sprite. The landing actions rely on this, as they recycle the sprite they run
// on.
void recycle(CardSprite* sprite) {
    sprite->retain();
    sprite->removeFromParent();
    CardSprite::recycleSprite(sprite);
    sprite->release();
}

// Undoes what an earlier flight left on the sprite, such as zero opacity after a deal or a slam's
// scale. May return null, which callers check.
CardSprite* pooledSprite(CardState state, float scale) {
    CardSprite* sprite = CardSprite::getSprite();
    if (sprite != nullptr) {
        sprite->setState(state);
        sprite->setScale(scale);
        sprite->setRotation(0);
        sprite->setOpacity(255);
        sprite->setPosition(stage::Vec2(0, 0));
    }
    return sprite;
}

} // namespace

PlayCardContainer* PlayCardContainer::create() {
    return stage::initializedOrNull(new (std::nothrow) PlayCardContainer());
}

bool PlayCardContainer::init() {
    if (!stage::ui::Widget::init()) {
        return false;
    }
    listeners_ = std::make_unique<engine::core::StateListenerList>();
    return true;
}

// Listening lasts from entering to leaving the stage, so events that arrive in between are the
// ones acted on.
void PlayCardContainer::onEnter() {
    stage::ui::Widget::onEnter();
    registerEvents();
}

void PlayCardContainer::onExit() {
    stage::ui::Widget::onExit();
    listeners_->clear();
}

void PlayCardContainer::registerEvents() {
    namespace thirteen = engine::thirteen;
    // Clearing first keeps a repeated registration from handling each event twice.
    listeners_->clear();
    // A new deal, a new round and the end of the game all empty the table.
    listeners_->addListener<thirteen::HandsDealtListener>(
        [this](unsigned, const std::array<CardCollection, 4>&) { clear(); }, 0);
    listeners_->addListener<thirteen::RoundStartedListener>([this](unsigned, const CardCollection&) { clear(); }, 0);
    listeners_->addListener<thirteen::CardsPlayedListener>(
        [this](unsigned seat, const CardCollection& beaten, const CardCollection& played, const CardCollection&) {
            onCardsPlayed(seat, beaten, played);
        },
        0);
    listeners_->addListener<thirteen::GameOverListener>([this] { clear(); }, 0);
    listeners_->addListener<thirteen::StateRestoredListener>(
        [this](const thirteen::State& state) { showRestoredSet(state.getWinningCollection()); }, 0);
}

// An empty play leaves the table as it is. The sounds are chosen from both sets, but the beaten
// one plays no part in the movement.
void PlayCardContainer::onCardsPlayed(unsigned seat, const CardCollection& beaten, const CardCollection& played) {
    if (played.isEmpty()) {
        return;
    }
    const PlayEffect effect = getPlayEffect(played, beaten);
    playSounds(effect.sounds);
    playCollection(seat, played, PlaySeconds, effect.emphasis);
}

// Puts the set to beat on the table without a flight: a delay of 0 makes the row visible at once.
void PlayCardContainer::showRestoredSet(const CardCollection& winning) {
    clear();
    createNewCollection(winning, 0);
}

// The order of the tests decides the result. Single twos, pairs of twos and fours of a kind have
// their own sounds whether they lead or beat something. After that, beating a set gives a taunt or
// an ordinary sound by strength, and the remaining tests concern leads.
PlayCardContainer::PlayEffect PlayCardContainer::getPlayEffect(const CardCollection& played,
                                                               const CardCollection& beaten) {
    const bool twos = Checker::isTwos(played);
    if (twos && Checker::isSingle(played)) {
        return {{SoundEffect::SingleTwo}, true};
    }
    if (twos && Checker::isPair(played)) {
        return {{SoundEffect::PairOfTwos}, true};
    }
    if (Checker::isFourOfAKind(played)) {
        return {{SoundEffect::FourOfAKind}, true};
    }
    if (!beaten.isEmpty()) {
        return isStrong(played) ? PlayEffect{kTaunts, true} : PlayEffect{kOrdinary, false};
    }
    // Must come before isStrong, which accepts any set of more than four cards. A led sequence of
    // seven slams with an ordinary sound, while one of five goes on to the TauntGiveUp case.
    if (Checker::isSequence(played) && played.size() >= kLongSequence) {
        return {kOrdinary, true};
    }
    if (Checker::isPair(played) && played.highest().getCode() > kKingOfSpades) {
        return {kOrdinary, true};
    }
    if (isStrong(played)) {
        return {{SoundEffect::TauntGiveUp}, true};
    }
    return {kOrdinary, false};
}

// Builds the whole deal as one sequence of card steps and pauses, then runs it on this node. Hands
// are indexed by player index, not by position in the player list. The seats hear of the start
// before the first card, and of the finish just before `done` is called, which may be empty.
void PlayCardContainer::dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done,
                                  float flightSeconds, float intervalSeconds) {
    verify();
    clear();
    removeDeckSprite();
    const std::vector<CardPlayer*> order = dealingOrder(firstPlayer);
    std::vector<std::vector<Card>> queues;
    for (const CardPlayer* player : order) {
        const int seat = player->getPlayerIndex();
        // A player whose index lies outside the hands gets an empty queue.
        std::vector<Card> cards;
        if (seat >= 0 && seat < static_cast<int>(hands.size())) {
            const Hand& hand = hands[static_cast<std::size_t>(seat)];
            cards.assign(hand.begin(), hand.end());
        }
        // Sorted from high to low because cards are taken from the back: each seat receives its
        // lowest card first.
        std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.getCode() > b.getCode(); });
        queues.push_back(std::move(cards));
    }
    notify([](CardPlayer* player) { player->onDealingCardStarted(); });

    deckSprite_ = pooledSprite(CardState::Back, DeckScale);
    if (deckSprite_ != nullptr) {
        addChild(deckSprite_, 0);
    }

    std::vector<stage::FiniteTimeAction*> steps;
    int zOrder = FirstDealtZOrder;
    // Goes round the seats one card at a time and ends at the first seat whose queue is empty, so
    // equal hands are dealt out in full: four hands of 13 make 52 steps. With no players the size
    // test fails before the queue is read. The falling z order puts each later card below the
    // earlier ones.
    for (std::size_t turn = 0; turn < queues.size() && !queues[turn].empty(); turn = (turn + 1) % queues.size()) {
        steps.push_back(dealingStep(queues[turn].back(), order[turn], zOrder--, flightSeconds));
        queues[turn].pop_back();
        steps.push_back(stage::DelayTime::create(intervalSeconds));
    }
    if (!steps.empty()) {
        // Drops the pause after the last card, so the deck disappears as that card sets off.
        steps.pop_back();
    }
    steps.push_back(stage::CallFunc::create([this] { removeDeckSprite(); }));
    // Leaves time for the last card to land, and at least one second: a flight of 0.5 with an
    // interval of 0.05 waits 1 second, not 0.45.
    steps.push_back(stage::DelayTime::create(std::max(1.0f, flightSeconds - intervalSeconds)));
    steps.push_back(stage::CallFunc::create([this, done = std::move(done)] {
        notify([](CardPlayer* player) { player->onDealingCardFinished(); });
        if (done) {
            done();
        }
    }));
    runAction(stage::Sequence::create(steps));
}

// Sorts a copy by player index and rotates it so that the first player leads: indices 0 to 3 with
// first player 2 give 2, 3, 0, 1. An index nobody holds leaves the sorted order.
std::vector<CardPlayer*> PlayCardContainer::dealingOrder(int firstPlayer) const {
    std::vector<CardPlayer*> order = getPlayers();
    std::stable_sort(order.begin(), order.end(), [](const CardPlayer* a, const CardPlayer* b) {
        return a->getPlayerIndex() < b->getPlayerIndex();
    });
    const auto first = std::find_if(order.begin(), order.end(),
                                    [firstPlayer](const CardPlayer* p) { return p->getPlayerIndex() == firstPlayer; });
    if (first != order.end()) {
        std::rotate(order.begin(), first, order.end());
    }
    return order;
}

// The sprite is taken from the pool when the step runs, not when the deal is built, so the pool is
// not asked for the whole deck at once. The seat's position is read at that moment too.
stage::FiniteTimeAction* PlayCardContainer::dealingStep(const Card& card, CardPlayer* seat, int zOrder,
                                                        float flightSeconds) {
    return stage::CallFunc::create([this, card, seat, zOrder, flightSeconds] {
        CardSprite* sprite = pooledSprite(CardState::Back, DeckScale);
        if (sprite == nullptr) {
            return;
        }
        addChild(sprite, zOrder);
        playSounds({SoundEffect::DealCard});
        const auto index = static_cast<unsigned>(seat->getPlayerIndex());
        sprite->runAction(stage::Sequence::create({
            stage::Spawn::create({
                stage::MoveTo::create(flightSeconds, toLocal(seat->getDealingPosition())),
                stage::RotateBy::create(flightSeconds, kFullTurn),
                stage::Sequence::create({stage::DelayTime::create(flightSeconds * (1 - kFadeShare)),
                                         stage::FadeOut::create(flightSeconds * kFadeShare)}),
            }),
            stage::CallFunc::create([this, sprite, index, card] {
                // Sent on landing, so a hand grows as its cards arrive. All the players are told
                // the receiving seat and the card, though the flying sprite stays face down. The
                // sprite is recycled last, as this callback belongs to its own action.
                notify([index, card](CardPlayer* player) { player->onCardDealt(index, card); });
                recycle(sprite);
            }),
        }));
    });
}

// Can be called repeatedly; a new deal uses it to remove a deck sprite still held from an earlier
// one.
void PlayCardContainer::removeDeckSprite() {
    if (deckSprite_ != nullptr) {
        recycle(deckSprite_);
        deckSprite_ = nullptr;
    }
}

// Removes the two held rows. A row already fading is no longer held and removes itself, and flying
// sprites recycle themselves on landing.
void PlayCardContainer::clear() {
    for (CardSpriteCollection** set : {&currentSet_, &previousSet_}) {
        if (*set != nullptr) {
            (*set)->removeFromParent();
            *set = nullptr;
        }
    }
}

// The order matters: the older row must give up its pointer before the current one takes it, and
// the flight needs the new row's positions. With sets A and B on the table, playing C fades A,
// raises and dims B, and brings in C.
void PlayCardContainer::playCollection(unsigned seat, const CardCollection& cards, float duration, bool emphasis) {
    fadeOutLastCollection(duration);
    moveUpCurrentCollection(duration);
    createNewCollection(cards, duration);
    playFlyingAnimation(seat, cards, duration, emphasis);
}

void PlayCardContainer::fadeOutLastCollection(float duration) {
    if (previousSet_ == nullptr) {
        return;
    }
    previousSet_->runAction(stage::Sequence::create({
        stage::Spawn::create({stage::FadeOut::create(duration), stage::MoveBy::create(duration, stage::Vec2(0, SetRise))}),
        stage::RemoveSelf::create(),
    }));
    // Let go at once, so the pointer is free for the next row while this one finishes fading.
    previousSet_ = nullptr;
}

void PlayCardContainer::moveUpCurrentCollection(float duration) {
    if (currentSet_ == nullptr) {
        return;
    }
    previousSet_ = currentSet_;
    currentSet_ = nullptr;
    // Starts the dimming from full white.
    previousSet_->setColor(stage::Color3B(255, 255, 255));
    previousSet_->runAction(stage::Spawn::create({
        stage::MoveBy::create(duration, stage::Vec2(0, SetRise)),
        stage::TintTo::create(duration, stage::Color3B(DimmedChannel, DimmedChannel, DimmedChannel)),
    }));
}

// Lays out the final row and keeps it hidden for `delay` seconds, the time the flying copies need
// to reach it. If no row can be made, currentSet_ stays as the caller left it.
void PlayCardContainer::createNewCollection(const CardCollection& cards, float delay) {
    CardSpriteCollection* set = CardSpriteCollection::create();
    if (set == nullptr) {
        return;
    }
    // Fading and tinting are later applied to the row, and cascading passes them on to its cards.
    set->setCascadeOpacityEnabled(true);
    set->setCascadeColorEnabled(true);
    set->setScale(SetScale);
    set->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    set->setVisible(false);
    addChild(set);
    set->setCardCollection(cards);
    set->setMaxWidth(stage::Director::getInstance()->getWinSize().width / 2);
    set->setMaxDelta(SetStep);
    // Zero duration puts the cards in their final places now, because playFlyingAnimation reads
    // those positions straight afterwards.
    set->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    for (CardSprite* sprite : set->getCardSprites()) {
        // Set after the layout, whose placements carry a rotation of their own. A random value of
        // 0 gives 355 degrees, 0.5 gives 360 (upright) and 1 would give 365.
        sprite->setRotation(kFullTurn + kTilt * static_cast<float>(stage::Random::nextUnit()) - kTilt / 2);
    }
    currentSet_ = set;
    if (delay <= 0) {
        set->setVisible(true);
    } else {
        set->runAction(stage::Sequence::create({stage::DelayTime::create(delay), stage::Show::create()}));
    }
}

// Sends one temporary sprite per card from the seat to that card's place in the hidden row. An
// unknown seat gets no flight, and the row still appears by its own action.
void PlayCardContainer::playFlyingAnimation(unsigned seat, const CardCollection& cards, float duration,
                                            bool emphasis) {
    CardPlayer* player = findPlayer(seat);
    if (player == nullptr) {
        return;
    }
    const stage::Vec2 start = toLocal(player->getDealingPosition());
    const std::vector<CardSprite*> none;
    const std::vector<CardSprite*>& landed = currentSet_ != nullptr ? currentSet_->getCardSprites() : none;
    int index = 0;
    // Each set bit is a card code; the lowest is read and then cleared. Bits 3 and 10 give card 3
    // at index 0, then card 10 at index 1. This rising order matches the row's sorting, so the
    // same index finds the same card. The index advances even when no sprite is available, keeping
    // later cards matched.
    for (std::uint64_t rest = cards.getMask(); rest != 0; rest &= rest - 1, ++index) {
        CardSprite* sprite = pooledSprite(CardState::Normal, 1);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setCard(Card(static_cast<unsigned>(std::countr_zero(rest))));
        sprite->setState(CardState::Normal);
        sprite->setPosition(start);
        addChild(sprite, index);
        stage::Vec2 target = start;
        if (static_cast<std::size_t>(index) < landed.size()) {
            const CardSprite* place = landed[static_cast<std::size_t>(index)];
            // The row has its own scale and position, so a card's place goes through world
            // coordinates into this node's space.
            target = toLocal(place->getParent()->convertToWorldSpace(place->getPosition()));
        }
        flyCard(sprite, target, duration, emphasis);
    }
}

// An ordinary card travels while growing, then shrinks onto the table. An emphasised one skips the
// journey and drops on its place from a large, half-transparent start.
void PlayCardContainer::flyCard(CardSprite* sprite, const stage::Vec2& target, float duration, bool emphasis) {
    if (!emphasis) {
        sprite->runAction(stage::Sequence::create({
            stage::Spawn::create({stage::MoveTo::create(duration, target),
                                  stage::ScaleTo::create(duration - kFlightScaleLead, kFlightScale)}),
            stage::EaseBackIn::create(stage::ScaleTo::create(kLandingSeconds, 1)),
            stage::CallFunc::create([sprite] {
                recycle(sprite);
                playSounds({SoundEffect::CardsDown, SoundEffect::CardsDownSoft});
            }),
        }));
        return;
    }
    sprite->setPosition(target);
    sprite->setScale(kSlamScale);
    sprite->setOpacity(kSlamOpacity);
    sprite->runAction(stage::Sequence::create({
        stage::DelayTime::create(kSlamDelay),
        stage::Spawn::create({stage::FadeTo::create(duration, 255),
                              stage::EaseBackIn::create(stage::ScaleTo::create(duration, 1))}),
        stage::CallFunc::create([sprite] {
            // Nothing after this line touches the sprite, which is back in the pool by then. The
            // shake runs on the scene, so it does not end with the sprite.
            recycle(sprite);
            playSounds({SoundEffect::CardsDownHard, SoundEffect::Stop});
            if (stage::Scene* scene = stage::Director::getInstance()->getRunningScene()) {
                scene->runAction(ActionShake::create(kShakeSeconds, kShakeSpeed, kShakeMagnitude));
            }
        }),
    }));
}

// Null when no player holds the seat; the flight code checks for it.
CardPlayer* PlayCardContainer::findPlayer(unsigned seat) const {
    const std::vector<CardPlayer*>& players = getPlayers();
    const auto found = std::find_if(players.begin(), players.end(), [seat](const CardPlayer* player) {
        return player->getPlayerIndex() == static_cast<int>(seat);
    });
    return found != players.end() ? *found : nullptr;
}

// Sprites here are children of this node, while seats report world positions, so targets are
// converted before a move.
stage::Vec2 PlayCardContainer::toLocal(const stage::Vec2& world) const {
    return convertToNodeSpace(world);
}

} // namespace dravlon
