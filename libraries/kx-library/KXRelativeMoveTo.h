#pragma once

#include "libraries/kx-library/KXRelativeMoveBy.h"

namespace kx {

/// Moves the target to a normalised (parent-relative) position. It has no reverse.
class RelativeMoveTo : public RelativeMoveBy {
public:
    static RelativeMoveTo* create(float duration, const stage::Vec2& position);
    bool initWithDuration(float duration, const stage::Vec2& position);

    RelativeMoveTo* clone() const override;
    /// Not supported: writes an assertion line and gives null.
    RelativeMoveTo* reverse() const override;
    void startWithTarget(stage::Node* target) override;

private:
    RelativeMoveTo() = default;

    stage::Vec2 endPosition_;
};

} // namespace kx
