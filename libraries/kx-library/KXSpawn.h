#pragma once

#include <functional>

#include "platform/stage/RefPtr.h"
#include "platform/stage/Spawn.h"

namespace kx {

/// A spawn that grows one action at a time: `Spawn::create()->with(a)->with(b)` plays the added
/// actions at the same time; `delay` adds a wait that can make it last longer.
class Spawn : public stage::Spawn {
public:
    static Spawn* create();

    Spawn* with(stage::FiniteTimeAction* action);
    Spawn* with(std::function<void()> callback);
    Spawn* delay(float seconds);

    int getCount() const { return count_; }

private:
    Spawn() = default;
    void fill(stage::FiniteTimeAction* first, stage::FiniteTimeAction* second);

    int count_ = 0;
    stage::RefPtr<stage::FiniteTimeAction> first_;
    stage::RefPtr<stage::FiniteTimeAction> second_;
};

} // namespace kx
