#pragma once

#include <vector>

#include "engine/core/CardCollection.h"

namespace stage::ui {
class Widget;
}

namespace dravlon {

class CardSprite;

// What the demonstration-deal tutorial reads and points at in the user's seat view: its Play
// button, the sprites of its hand in row order and the cards selected among them.
class TutorialSeat {
public:
    // The tutorial forgets a seat that goes.
    virtual ~TutorialSeat();

    virtual stage::ui::Widget* getPlayButton() const = 0;
    virtual const std::vector<CardSprite*>& getHandCardSprites() const = 0;
    virtual engine::core::CardCollection getSelectedCardCollection() const = 0;
};

} // namespace dravlon
