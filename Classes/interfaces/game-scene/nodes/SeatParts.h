#pragma once

#include <initializer_list>

#include "Classes/services/SoundEffect.h"
#include "engine/thirteen/PointMode.h"
#include "platform/stage/Vec2.h"

namespace stage {
class Node;
}

namespace dravlon {

class AvatarSprite;
class PointsLabel;

// What the user's and the computer's seat views do alike.
namespace seatparts {

// The stored card-back style; one beyond the backs that exist is logged as an assertion line of
// `source` and read as the first back.
unsigned storedBackStyle(const char* source);
// Shows or hides a part that may be missing from the layout.
template <typename Part>
void showPart(Part* part, bool visible) {
    if (part != nullptr) {
        part->setVisible(visible);
    }
}
// One assertion line of `source` for each member that the layout left unbound.
void reportMissing(std::initializer_list<const void*> members, const char* source);
// A seat has a plain avatar box for a score match and one with money for a casino match.
AvatarSprite* avatarBoxFor(engine::thirteen::PointMode mode, AvatarSprite* plain, AvatarSprite* withMoney);
// Shows the box of the mode and hides the other.
void showAvatarBoxFor(engine::thirteen::PointMode mode, AvatarSprite* plain, AvatarSprite* withMoney);
// Plays the effect when the audio service is there.
void playSound(SoundEffect effect);
// Chips as a shown amount: beyond the range of an int, the nearest bound.
int toInt(long long amount);
// Nothing for 0; else a visible clone of the hidden template, showing the amount, moved by
// `offset` and rising for 3 s in `parent`.
void floatPoints(const PointsLabel* pointsTemplate, stage::Node* parent, int amount, const stage::Vec2& offset);

} // namespace seatparts
} // namespace dravlon
