#pragma once

#include "platform/stage/ActionInterval.h"
#include "platform/stage/Vec2.h"

namespace kx {

/// Moves the target by a delta in normalised (parent-relative) position. Moves that run at the
/// same time on one target add up.
class RelativeMoveBy : public stage::ActionInterval {
public:
    static RelativeMoveBy* create(float duration, const stage::Vec2& delta);
    bool initWithDuration(float duration, const stage::Vec2& delta);

    RelativeMoveBy* clone() const override;
    RelativeMoveBy* reverse() const override;
    void startWithTarget(stage::Node* target) override;
    void update(float t) override;

protected:
    RelativeMoveBy() = default;

    stage::Vec2 delta_;
    stage::Vec2 startPosition_;
    stage::Vec2 previousPosition_;
};

} // namespace kx
