/*
 * Grows a two-slot spawn into one of any length by nesting. Each with call refills the slots
 * through fill, and the callback and delay forms wrap their argument in an action and use the same
 * path.
 */
#include "libraries/kx-library/KXSpawn.h"

#include <utility>

#include "libraries/kx-library/KXExtraAction.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"

namespace kx {

Spawn* Spawn::create() {
    auto* spawn = new Spawn();
    // A spawn needs two actions, so ExtraAction placeholders fill the slots until real ones
    // replace them.
    spawn->fill(detail::ExtraAction::create(), detail::ExtraAction::create());
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::with(stage::FiniteTimeAction* action) {
    if (count_ == 0) {
        fill(action, detail::ExtraAction::create());
    } else if (count_ == 1) {
        fill(first_.get(), action);
    } else {
        // With both slots taken, the current pair moves into an inner spawn that takes one slot:
        // adding a, b, c gives ((a, b), c), and d then gives (((a, b), c), d). The inner spawn
        // holds its own references before fill overwrites first_ and second_.
        Spawn* running = create();
        running->fill(first_.get(), second_.get());
        running->count_ = 2;
        fill(running, action);
    }
    ++count_;
    return this;
}

Spawn* Spawn::with(std::function<void()> callback) {
    return with(stage::CallFunc::create(std::move(callback)));
}

Spawn* Spawn::delay(float seconds) {
    return with(stage::DelayTime::create(seconds));
}

void Spawn::fill(stage::FiniteTimeAction* first, stage::FiniteTimeAction* second) {
    first_ = first;
    second_ = second;
    initWithTwoActions(first, second);
}

} // namespace kx
