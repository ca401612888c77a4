/*
 * Ignores the frame time and jumps straight to full progress.
 */
#include "platform/stage/ActionInstant.h"

namespace stage {

void ActionInstant::step(float) { update(1.0f); }

}  // namespace stage
