/*
 * Reuses the relative move by turning a fixed destination into a delta, which can be known only
 * when the action starts.
 */
#include "libraries/kx-library/KXRelativeMoveTo.h"

#include "libraries/kx-library/KXAssert.h"

namespace kx {

RelativeMoveTo* RelativeMoveTo::create(float duration, const stage::Vec2& position) {
    auto* action = new RelativeMoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool RelativeMoveTo::initWithDuration(float duration, const stage::Vec2& position) {
    endPosition_ = position;
    return RelativeMoveBy::initWithDuration(duration, stage::Vec2());
}

RelativeMoveTo* RelativeMoveTo::clone() const {
    return create(getDuration(), endPosition_);
}

RelativeMoveTo* RelativeMoveTo::reverse() const {
    KX_ASSERTION_LINE("KXRelativeMoveTo", "reverse");
    return nullptr;
}

void RelativeMoveTo::startWithTarget(stage::Node* target) {
    RelativeMoveBy::startWithTarget(target);
    // Needs the start position that the base call has just recorded: from (0.2, 0.5) to (0.8, 0.5)
    // the delta is (0.6, 0).
    delta_ = endPosition_ - startPosition_;
}

} // namespace kx
