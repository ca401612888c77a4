/*
 * Grows a sequence on top of a base that holds exactly two actions, by filling free places with
 * placeholders and then nesting what is already there.
 */
#include "libraries/kx-library/KXSequence.h"

#include <utility>

#include "libraries/kx-library/KXExtraAction.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"

namespace kx {

Sequence* Sequence::create() {
    auto* sequence = new Sequence();
    sequence->fill(detail::ExtraAction::create(), detail::ExtraAction::create());
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::then(stage::FiniteTimeAction* action) {
    if (count_ == 0) {
        fill(action, detail::ExtraAction::create());
    } else if (count_ == 1) {
        fill(first_.get(), action);
    } else {
        // From the third action on, the present pair moves into a sequence of its own: a, b, c
        // becomes ((a, b), c). That inner sequence takes its references before fill replaces
        // first_ and second_ here.
        Sequence* played = create();
        played->fill(first_.get(), second_.get());
        played->count_ = 2;
        fill(played, action);
    }
    ++count_;
    return this;
}

Sequence* Sequence::then(std::function<void()> callback) {
    return then(stage::CallFunc::create(std::move(callback)));
}

Sequence* Sequence::delay(float seconds) {
    return then(stage::DelayTime::create(seconds));
}

void Sequence::fill(stage::FiniteTimeAction* first, stage::FiniteTimeAction* second) {
    first_ = first;
    second_ = second;
    initWithTwoActions(first, second);
}

} // namespace kx
