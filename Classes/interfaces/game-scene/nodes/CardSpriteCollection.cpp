/*
 * Keeps a row or fan of card sprites and the matching set of cards in step, lays the sprites out,
 * and lets the player select them by tapping or dragging. Adding and removing change the row and
 * the set but place nothing; a call to rearrange or sort must follow to move sprites to their
 * places. The order of cardSprites_ decides position, drawing order and which card a touch hits.
 * Sorting by groups works by taking the ungrouped cards out and appending them again. Selection
 * lives in the sprites' own state and is reported through selectionCallback_.
 */
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <new>

#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "engine/thirteen/Generator.h"
#include "libraries/kx-library/KXNodeUtils.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/Ease.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/MoveTo.h"
#include "platform/stage/RotateTo.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/Touch.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;
using engine::thirteen::Generator;

// Degrees in one radian, 180 divided by pi.
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kWaveStepDelay = 0.05f;
constexpr float kWaveLift = 20;

template <typename F>
void forEachCard(const CardCollection& cards, F&& function) {
    // Each round visits the lowest set bit and then clears it, so cards come in rising code order:
    // mask 10100 in binary gives card 2, then card 4. The mask is copied first, so the function
    // may change the collection being walked.
    for (std::uint64_t rest = cards.getMask(); rest != 0; rest &= rest - 1) {
        function(Card(static_cast<unsigned>(std::countr_zero(rest))));
    }
}

// The first double sequence of that many cards in the set, or the empty set.
CardCollection firstDoubleSequence(const CardCollection& cards, unsigned length) {
    CardCollection found;
    Generator(cards).findDoubleSequences(
        [&](const CardCollection& set) {
            if (found.isEmpty()) {
                found = set;
            }
        },
        engine::thirteen::LengthExactly{length}, engine::thirteen::find_optimized_tag{});
    return found;
}

CardCollection foursOfAKind(const CardCollection& cards) {
    CardCollection found;
    // Joins every four found into one set, which stays empty when there is none.
    Generator(cards).findFoaks([&](const CardCollection& set) { found = found | set; },
                               engine::thirteen::find_optimized_tag{});
    return found;
}

CardCollection longestSequence(const CardCollection& cards) {
    CardCollection longest;
    Generator(cards).findSequences(
        [&](const CardCollection& set) {
            // The strict comparison keeps the first found among sequences of equal length.
            if (set.size() > longest.size()) {
                longest = set;
            }
        },
        engine::thirteen::getDefaultSequencePredicate(), engine::thirteen::find_optimized_tag{});
    return longest;
}

CardCollection disjointPairs(const CardCollection& cards) {
    CardCollection taken;
    Generator(cards).findPairs([&](const CardCollection& pair) {
        // A pair counts only if it shares no card with those already taken. Of three cards of one
        // rank, one pair is taken and the third card is left over.
        if ((taken & pair).isEmpty()) {
            taken = taken | pair;
        }
    });
    return taken;
}

} // namespace

CardSpriteCollection* CardSpriteCollection::create() {
    return stage::initializedOrNull(new (std::nothrow) CardSpriteCollection());
}

bool CardSpriteCollection::init() {
    if (!stage::Node::init()) {
        return false;
    }
    const float windowWidth = stage::Director::getInstance()->getWinSize().width;
    maxWidth_ = windowWidth;
    maxDelta_ = windowWidth;
    // A radius of -1 stands for a straight row; other values bend the row into a fan.
    radius_ = -1;
    collection_ = CardCollection();
    touchListener_ = stage::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](stage::Touch* touch, stage::Event*) { return onTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](stage::Touch* touch, stage::Event*) { onTouchMoved(touch); };
    touchListener_->onTouchEnded = [](stage::Touch*, stage::Event*) {};
    touchListener_->onTouchCancelled = [](stage::Touch*, stage::Event*) {};
    // The row ignores touches until setTouchEnabled turns the listener on.
    touchListener_->setEnabled(false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

// Like the two setters below, stores a limit for the next layout and returns the node for
// chaining; sprites already placed do not move.
CardSpriteCollection* CardSpriteCollection::setMaxWidth(float width) {
    maxWidth_ = width;
    return this;
}

CardSpriteCollection* CardSpriteCollection::setMaxDelta(float delta) {
    maxDelta_ = delta;
    return this;
}

CardSpriteCollection* CardSpriteCollection::setRadius(float radius) {
    radius_ = radius;
    return this;
}

CardSpriteCollection* CardSpriteCollection::resetRadius() {
    return setRadius(-1);
}

CardSpriteCollection* CardSpriteCollection::setTouchEnabled(bool enabled) {
    touchListener_->setEnabled(enabled);
    return this;
}

bool CardSpriteCollection::isTouchEnabled() const {
    return touchListener_->isEnabled();
}

void CardSpriteCollection::addCard(const Card& card) {
    // One sprite per card: the row and its set of cards stay equal.
    if (collection_.contains(card)) {
        return;
    }
    CardSprite* sprite = CardSprite::getSprite();
    // Nothing has been changed yet, so a failed loan leaves the row and the set equal.
    if (sprite == nullptr) {
        return;
    }
    // Set while the sprite is still face down. Turning it up first would draw the face of the card
    // it held before.
    sprite->setCard(card);
    sprite->setState(CardState::Normal);
    addChild(sprite);
    cardSprites_.push_back(sprite);
    collection_.insert(card);
}

void CardSpriteCollection::removeCard(const Card& card) {
    const auto found = std::find_if(cardSprites_.begin(), cardSprites_.end(),
                                    [&](const CardSprite* sprite) { return sprite->getCard() == card; });
    if (found == cardSprites_.end()) {
        return;
    }
    CardSprite* sprite = *found;
    cardSprites_.erase(found);
    collection_.remove(CardCollection(card));
    // Removal from the parent drops the parent's reference; this one keeps the sprite alive until
    // the pool has it.
    sprite->retain();
    removeChild(sprite, true);
    CardSprite::recycleSprite(sprite);
    sprite->release();
}

void CardSpriteCollection::addCollection(const CardCollection& cards) {
    forEachCard(cards, [this](const Card& card) { addCard(card); });
}

void CardSpriteCollection::removeCollection(const CardCollection& cards) {
    forEachCard(cards, [this](const Card& card) { removeCard(card); });
}

void CardSpriteCollection::setCardCollection(const CardCollection& cards) {
    // Only the differences are touched, so cards in both sets keep their sprites, places and
    // selection. Going from 3, 5, 7 to 5, 7, 9 removes 3 and appends 9. New cards go to the end
    // whatever their code, until a sort.
    removeCollection(collection_ - cards);
    addCollection(cards - collection_);
}

void CardSpriteCollection::removeAllCards() {
    removeAllChildren();
    cardSprites_.clear();
    collection_ = CardCollection();
}

const CardSpriteCollection::CardComparator& CardSpriteCollection::getDefaultCardComparator() {
    static const CardComparator comparator = [](const Card& a, const Card& b) { return a.getCode() < b.getCode(); };
    return comparator;
}

// Works out where each sprite belongs, in row order, without moving any. The row must not be
// empty, which rearrange checks beforehand.
std::vector<CardSpriteCollection::Placement> CardSpriteCollection::layoutPlacements() const {
    const std::size_t n = cardSprites_.size();
    // A single card has no gap to compute, and the division by n - 1 below would be by zero.
    if (n == 1) {
        return {{stage::Vec2(0, 0), 0}};
    }
    const float width = cardSprites_.front()->getContentSize().width;
    // Cards sit maxDelta_ apart unless the row would then exceed maxWidth_. With a width limit of
    // 500, cards 100 wide and five of them, the limit allows 100; a maxDelta_ of 60 wins and the
    // offsets run from -120 to 120.
    const float step = std::min(maxDelta_, (maxWidth_ - width) / static_cast<float>(n - 1));
    std::vector<Placement> placements;
    placements.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step;
        if (radius_ == -1) {
            placements.push_back({stage::Vec2(offset, 0), 0});
        } else {
            // The offset is a length along the arc, so dividing by the radius gives radians.
            // Offset 60 on radius 600 is 0.1, a tilt of about 5.7 degrees, at roughly x 59.9 and y
            // 597.
            const float angle = offset / radius_;
            placements.push_back(
                {stage::Vec2(radius_ * std::sin(angle), radius_ * std::cos(angle)), angle * kRadiansToDegrees});
        }
    }
    return placements;
}

// Moves every sprite to its place in the row, at once for duration 0 and otherwise by animation.
// The comparator matters only when `sort` is set; without it the present order is kept.
void CardSpriteCollection::rearrange(float duration, const CardComparator& comparator, bool sort) {
    if (cardSprites_.empty()) {
        return;
    }
    std::vector<Placement> remembered;
    remembered.reserve(cardSprites_.size());
    for (const CardSprite* sprite : cardSprites_) {
        remembered.push_back({sprite->getPosition(), sprite->getRotation()});
    }
    if (sort && cardSprites_.size() > 1) {
        // Sorting moves the sprites, so their remembered placements move with them.
        std::vector<std::size_t> order(cardSprites_.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // Sorts indexes rather than sprites, so that sprites and remembered placements can be
        // reordered alike. Without that, a card would start its move from another card's place.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return comparator(cardSprites_[a]->getCard(), cardSprites_[b]->getCard());
        });
        std::vector<CardSprite*> sprites;
        std::vector<Placement> placements;
        for (std::size_t index : order) {
            sprites.push_back(cardSprites_[index]);
            placements.push_back(remembered[index]);
        }
        cardSprites_ = std::move(sprites);
        remembered = std::move(placements);
    }
    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        // Later cards lie over earlier ones, which spriteUnder relies on when it searches from the
        // end.
        cardSprites_[i]->setLocalZOrder(static_cast<int>(i));
    }

    const std::vector<Placement> placements = layoutPlacements();
    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        // Puts the sprites in their final places for a moment, because the bounds below are
        // measured from the children as they stand. The loop after it puts them back before any
        // animation starts.
        cardSprites_[i]->setPosition(placements[i].position);
        cardSprites_[i]->setRotation(placements[i].rotation);
    }
    // Centres the row within the node, whatever its anchor point.
    const stage::Rect bounds = kx::getCascadeContentSize(this, INT_MAX);
    // An anchor of 0.5 needs no shift; an anchor of 0 with bounds 340 wide moves the row right by
    // 170.
    const stage::Vec2 centring((0.5f - getAnchorPoint().x) * bounds.size.width,
                               (0.5f - getAnchorPoint().y) * bounds.size.height);

    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        CardSprite* sprite = cardSprites_[i];
        sprite->setPosition(remembered[i].position);
        sprite->setRotation(remembered[i].rotation);
        // Ends moves still running from an earlier call, which would otherwise pull against the
        // new ones. The sprite goes on from where it was when remembered.
        sprite->stopAllActions();
        const stage::Vec2 target = placements[i].position + centring;
        if (duration == 0) {
            sprite->setPosition(target);
            sprite->setRotation(placements[i].rotation);
        } else {
            sprite->runAction(stage::MoveTo::create(duration, target));
            sprite->runAction(stage::RotateTo::create(duration, placements[i].rotation));
        }
    }
}

void CardSpriteCollection::setCardSelected(CardSprite* sprite, bool selected) {
    sprite->setSelected(selected);
    // Called after the state has changed, so the callback sees the new selection.
    if (selectionCallback_) {
        selectionCallback_(sprite, selected);
    }
}

std::vector<CardSprite*> CardSpriteCollection::getSelectedCardSprites() const {
    std::vector<CardSprite*> selected;
    std::copy_if(cardSprites_.begin(), cardSprites_.end(), std::back_inserter(selected),
                 [](const CardSprite* sprite) { return sprite->isSelected(); });
    return selected;
}

CardCollection CardSpriteCollection::getSelectedCardCollection() const {
    CardCollection cards;
    for (const CardSprite* sprite : getSelectedCardSprites()) {
        cards.insert(sprite->getCard());
    }
    return cards;
}

// Moves a sprite to just before the target: in A B C D, moving D to B gives A D B C. Does nothing
// if either is not in the row or both are the same.
void CardSpriteCollection::arrangeCard(CardSprite* sprite, CardSprite* target) {
    const auto moved = std::find(cardSprites_.begin(), cardSprites_.end(), sprite);
    if (moved == cardSprites_.end() || sprite == target ||
        std::find(cardSprites_.begin(), cardSprites_.end(), target) == cardSprites_.end()) {
        return;
    }
    cardSprites_.erase(moved);
    // The target is looked up again because erasing may have shifted it. The rearrangement must
    // not sort, or the card would return to its old place.
    cardSprites_.insert(std::find(cardSprites_.begin(), cardSprites_.end(), target), sprite);
    rearrange(0, getDefaultCardComparator(), false);
}

// Collects the cards worth keeping together, as one set. Each step sees only what earlier steps
// left over, so their order decides which group gets a card that would fit several.
CardCollection CardSpriteCollection::groupForSort(SortOrder order) const {
    CardCollection rest = collection_;
    CardCollection grouped;
    auto take = [&](const CardCollection& cards) {
        grouped = grouped | cards;
        rest = rest - cards;
    };
    while (!rest.isEmpty()) {
        // Eight cards are tried before six in each round, so a longer run is not cut down to a
        // shorter one. Each find shrinks the rest, so the loop ends.
        CardCollection found = firstDoubleSequence(rest, 8);
        if (found.isEmpty()) {
            found = firstDoubleSequence(rest, 6);
        }
        if (found.isEmpty()) {
            break;
        }
        take(found);
    }
    take(foursOfAKind(rest));
    if (!rest.isEmpty()) {
        // Takes one sequence, the longest, or else as many pairs as the greedy pass finds.
        take(order == SortOrder::Sequences ? longestSequence(rest) : disjointPairs(rest));
    }
    return grouped;
}

void CardSpriteCollection::sort(SortOrder order) {
    if (cardSprites_.empty()) {
        return;
    }
    if (order == SortOrder::Plain) {
        rearrange(0.5f, getDefaultCardComparator(), true);
        return;
    }
    // Sorts at once, so the grouped cards are in code order before the others are taken out.
    rearrange(0, getDefaultCardComparator(), true);
    const CardCollection rest = collection_ - groupForSort(order);
    // Taking the other cards out and adding them again puts them behind the grouped ones, both
    // parts in code order. With 4, 5 and 20 grouped, 1 4 5 9 20 becomes 4 5 20 1 9. The re-added
    // cards come back unselected and start from the node's origin.
    removeCollection(rest);
    addCollection(rest);
    // Sorting here would undo the grouping.
    rearrange(0.5f, getDefaultCardComparator(), false);
}

bool CardSpriteCollection::canSelectTutCards(unsigned step, const Card& card) {
    const TutorialManager* tutorial = TutorialManager::getInstance();
    // A step without a set of its own lets the deal go on with any card.
    return !tutorial->hasRequiredCardCollection(step) || tutorial->getRequiredCardCollection(step).contains(card);
}

void CardSpriteCollection::playWavingAnimation() {
    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        // Each card starts 0.05 seconds after the one before and takes 0.21 seconds to rise and
        // fall. With 13 cards the last starts at 0.6 and ends at 0.81. The two moves are relative
        // and cancel out, so each card lands where it began.
        cardSprites_[i]->runAction(stage::Sequence::create({
            stage::DelayTime::create(static_cast<float>(i) * kWaveStepDelay),
            stage::EaseBackIn::create(stage::MoveBy::create(0.1f, stage::Vec2(0, kWaveLift))),
            stage::DelayTime::create(0.01f),
            stage::EaseBackIn::create(stage::MoveBy::create(0.1f, stage::Vec2(0, -kWaveLift))),
        }));
    }
}

CardSprite* CardSpriteCollection::spriteUnder(stage::Touch* touch) const {
    // Searches from the end because the last card is drawn on top. Testing in the card's own space
    // makes the hit right for tilted cards too.
    for (auto it = cardSprites_.rbegin(); it != cardSprites_.rend(); ++it) {
        const stage::Vec2 point = (*it)->convertTouchToNodeSpace(touch);
        if (stage::Rect(stage::Vec2(0, 0), (*it)->getContentSize()).containsPoint(point)) {
            return *it;
        }
    }
    return nullptr;
}

bool CardSpriteCollection::onTouchBegan(stage::Touch* touch) {
    if (!kx::isActuallyVisible(this)) {
        return false;
    }
    // Every touch starts with clean flags, one for each card, marking the card the finger is
    // already on.
    touchedFlags_.assign(cardSprites_.size(), false);
    CardSprite* hit = spriteUnder(touch);
    if (hit == nullptr) {
        return false;
    }
    const auto index = static_cast<std::size_t>(std::find(cardSprites_.begin(), cardSprites_.end(), hit) - cardSprites_.begin());
    // Keeps small movements on the same card from toggling it back.
    touchedFlags_[index] = true;
    setCardSelected(hit, !hit->isSelected());
    return true;
}

// Toggles a card when the finger enters it, not while it stays there. Leaving clears the flag, so
// coming back toggles again: a drag from A to B and back to A selects both, then deselects A.
void CardSpriteCollection::onTouchMoved(stage::Touch* touch) {
    const stage::Vec2 delta = touch->getDelta();
    const float epsilon = std::numeric_limits<float>::epsilon();
    if (!kx::isActuallyVisible(this) || (std::fabs(delta.x) < epsilon && std::fabs(delta.y) < epsilon)) {
        return;
    }
    // The row may have changed since the touch began.
    touchedFlags_.resize(cardSprites_.size(), false);
    CardSprite* hit = spriteUnder(touch);
    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        // With no card under the finger `hit` is null, and every flag is cleared.
        if (cardSprites_[i] != hit) {
            touchedFlags_[i] = false;
            continue;
        }
        if (!touchedFlags_[i]) {
            setCardSelected(hit, !hit->isSelected());
        }
        touchedFlags_[i] = true;
    }
}

} // namespace dravlon
