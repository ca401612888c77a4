/*
 * Shows a signed number that drifts by an offset, stays opaque for a while, then fades and removes
 * itself from its parent.
 */
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"

#include <new>
#include <sstream>

#include "libraries/kx-library/KXSequence.h"
#include "libraries/kx-library/KXSpawn.h"
#include "platform/stage/FadeOut.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/RemoveSelf.h"

namespace dravlon {

PointsLabel* PointsLabel::create() {
    return stage::initializedOrNull(new (std::nothrow) PointsLabel());
}

// Cloning goes through this hook, so a copy of a template is again a label that has setPoints and
// runAnimation.
stage::ui::Widget* PointsLabel::createCloneInstance() { return create(); }

void PointsLabel::setPoints(int points) {
    std::ostringstream text;
    text << std::showpos << points;
    setString(text.str());
}

// With a duration of 2, the fade waits 1.4 and then takes 0.6, ending together with the move;
// removal must follow the spawn.
void PointsLabel::runAnimation(float duration, float rise) {
    const float steady = duration * SteadyShare;
    runAction(kx::Sequence::create()
                  ->then(kx::Spawn::create()
                             ->with(stage::MoveBy::create(duration, {0, rise}))
                             ->with(kx::Sequence::create()->delay(steady)->then(stage::FadeOut::create(duration - steady))))
                  ->then(stage::RemoveSelf::create()));
}

} // namespace dravlon
