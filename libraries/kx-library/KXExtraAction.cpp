/*
 * Makes autoreleased instant actions that do nothing when run; cloning or reversing one simply
 * makes another, as there is no state to carry over.
 */
#include "libraries/kx-library/KXExtraAction.h"

namespace kx::detail {

ExtraAction* ExtraAction::create() {
    auto* action = new ExtraAction();
    action->autorelease();
    return action;
}

void ExtraAction::step(float) {}

void ExtraAction::update(float) {}

ExtraAction* ExtraAction::clone() const {
    return create();
}

ExtraAction* ExtraAction::reverse() const {
    return create();
}

} // namespace kx::detail
