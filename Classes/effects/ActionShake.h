#pragma once

#include "platform/stage/ActionInterval.h"

namespace dravlon {

// Shakes its target around the origin of its parent with value noise: full strength for the
// first half of the duration, fading out over the second half, back at (0, 0) at the end. The
// target is expected to rest at (0, 0), as a scene does.
class ActionShake : public stage::ActionInterval {
public:
    static ActionShake* create();
    static ActionShake* create(float duration, float speed, float magnitude);

    // Value noise on the integer lattice, in (-1, 1].
    static float noise(double x, double y);

    ActionShake* clone() const override;
    // Shaking backwards is shaking: a copy.
    ActionShake* reverse() const override;
    void update(float t) override;

private:
    ActionShake() = default;
    bool initWithDuration(float duration, float speed, float magnitude);

    float speed_ = 0;
    float magnitude_ = 0;
};

} // namespace dravlon
