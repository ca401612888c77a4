#pragma once

#include <functional>
#include <vector>

#include "Classes/interfaces/game-scene/nodes/SortOrder.h"
#include "engine/core/Card.h"
#include "engine/core/CardCollection.h"
#include "libraries/kx-library/KXNodeV3Loader.h"
#include "platform/stage/Node.h"

namespace stage {
class EventListenerTouchOneByOne;
class Touch;
} // namespace stage

namespace dravlon {

class CardSprite;

// A row of card sprites kept in step with a set of cards: the user's hand, a computer seat's
// face-up hand, a played set on the table, a hand of the state editor. It lays the row out
// (spacing that shrinks to a maximum width, sorting, z order, animated moves), arranges the
// user's hand in three orders, moves one card to another place, and offers a simple tap and
// swipe selection (switched off unless enabled, and refused while the row or any node above it
// is hidden). Designer class name "CardSpriteCollection".
class CardSpriteCollection : public stage::Node {
public:
    using BaseLoader = kx::NodeV3Loader;
    using CardComparator = std::function<bool(const engine::core::Card&, const engine::core::Card&)>;
    using SelectionCallback = std::function<void(CardSprite* sprite, bool selected)>;

    static CardSpriteCollection* create();

    bool init() override;

    CardSpriteCollection* setMaxWidth(float width);
    CardSpriteCollection* setMaxDelta(float delta);
    CardSpriteCollection* setRadius(float radius);
    CardSpriteCollection* resetRadius();
    CardSpriteCollection* setTouchEnabled(bool enabled);
    float getMaxWidth() const { return maxWidth_; }
    float getMaxDelta() const { return maxDelta_; }
    float getRadius() const { return radius_; }
    bool isTouchEnabled() const;

    // A pooled sprite showing the card face up, at the end of the row; no layout. A card shown
    // already keeps its one sprite.
    void addCard(const engine::core::Card& card);
    // The first sprite of the card leaves the row and goes back to the pool; no layout.
    void removeCard(const engine::core::Card& card);
    void addCollection(const engine::core::CardCollection& cards);
    void removeCollection(const engine::core::CardCollection& cards);
    // Shows exactly these cards: cards that stay keep their sprites, new ones come at the end.
    void setCardCollection(const engine::core::CardCollection& cards);
    // Empties the row without giving the sprites back (the pool takes them back by itself).
    void removeAllCards();

    // Lays the row out over `duration` seconds, sorted by the comparator when `sort` is true.
    void rearrange(float duration, const CardComparator& comparator, bool sort);
    // Ascending card code: rank first, then suit.
    static const CardComparator& getDefaultCardComparator();

    const engine::core::CardCollection& getCollection() const { return collection_; }
    const std::vector<CardSprite*>& getCardSprites() const { return cardSprites_; }

    void setCardSelected(CardSprite* sprite, bool selected);
    void setCardSelectionCallback(SelectionCallback callback) { selectionCallback_ = std::move(callback); }
    std::vector<CardSprite*> getSelectedCardSprites() const;
    engine::core::CardCollection getSelectedCardCollection() const;

    // Moves the sprite to just before `target` in the row and lays the row out at once.
    void arrangeCard(CardSprite* sprite, CardSprite* target);
    void sort(SortOrder order);

    // Whether the demonstration deal lets the user select the card at that tutorial step.
    static bool canSelectTutCards(unsigned step, const engine::core::Card& card);

    void playWavingAnimation();

protected:
    CardSpriteCollection() = default;

private:
    struct Placement {
        stage::Vec2 position;
        float rotation;
    };

    std::vector<Placement> layoutPlacements() const;
    engine::core::CardCollection groupForSort(SortOrder order) const;
    CardSprite* spriteUnder(stage::Touch* touch) const;
    bool onTouchBegan(stage::Touch* touch);
    void onTouchMoved(stage::Touch* touch);

    std::vector<CardSprite*> cardSprites_;
    engine::core::CardCollection collection_;
    float maxWidth_ = 0;
    float maxDelta_ = 0;
    float radius_ = -1;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    SelectionCallback selectionCallback_;
    std::vector<bool> touchedFlags_;
};

} // namespace dravlon
