/*
 * Draws the same row of thirteen cards in two pictures, one for each card front style, with the
 * state name chosen by the style.
 */
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/components/DataId.h"
#include "engine/core/Card.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The user's thirteen cards overlapping in a row as the seat lays them out, two selected, in
// both face styles.
TEST_F(Gallery, Hand) {
    for (const unsigned style : {0u, 1u}) {
        shoot("hand", style == 0 ? "big-pips-two-selected" : "classic-two-selected", [this, style]() -> stage::Node* {
            // Stored before the first card is created, so that the whole row is built under this
            // style.
            store.put(DataId::CardFrontStyle, std::to_string(style));
            stage::Node* hand = stage::Node::create();
            // The codes 19 and 22 must stay in this list, as the selection below looks for them;
            // they are neighbours, fifth and sixth in the row.
            const unsigned codes[] = {0, 5, 9, 14, 19, 22, 27, 30, 36, 41, 44, 49, 51};
            float x = 70;
            for (const unsigned code : codes) {
                CardSprite* card = CardSprite::create();
                if (card == nullptr) {
                    return nullptr;
                }
                card->setCard(engine::core::Card(code));
                card->setState(CardState::Normal);
                card->setSelected(code == 19 || code == 22);
                card->setPosition(x, 70);
                // Steps of 28 put the cards from x 70 to 406, and each later card is added over
                // the one before.
                x += 28;
                hand->addChild(card);
            }
            scene()->addChild(hand);
            return hand;
        });
    }
}

} // namespace
} // namespace dravlon
