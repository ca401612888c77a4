#pragma once

#include <functional>

#include "platform/stage/RefPtr.h"
#include "platform/stage/Sequence.h"

namespace kx {

/// A sequence that grows one action at a time: `Sequence::create()->then(a)->delay(1)->then(f)`
/// plays the added actions one after another in the order of the calls.
class Sequence : public stage::Sequence {
public:
    static Sequence* create();

    Sequence* then(stage::FiniteTimeAction* action);
    Sequence* then(std::function<void()> callback);
    Sequence* delay(float seconds);

    int getCount() const { return count_; }

private:
    Sequence() = default;
    void fill(stage::FiniteTimeAction* first, stage::FiniteTimeAction* second);

    int count_ = 0;
    stage::RefPtr<stage::FiniteTimeAction> first_;
    stage::RefPtr<stage::FiniteTimeAction> second_;
};

} // namespace kx
