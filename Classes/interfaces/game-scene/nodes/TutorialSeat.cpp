/*
 * Lets the tutorial manager drop its pointer to a seat being destroyed.
 */
#include "Classes/interfaces/game-scene/nodes/TutorialSeat.h"

#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"

namespace dravlon {

TutorialSeat::~TutorialSeat() {
    TutorialManager::getInstance()->forgetUserPlayer(this);
}

} // namespace dravlon
