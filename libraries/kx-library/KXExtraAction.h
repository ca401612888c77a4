#pragma once

#include "platform/stage/ActionInstant.h"

namespace kx::detail {

/// The empty instant action that fills the unused slot of a builder.
class ExtraAction : public stage::ActionInstant {
public:
    static ExtraAction* create();

    void step(float dt) override;
    void update(float t) override;
    ExtraAction* clone() const override;
    ExtraAction* reverse() const override;

private:
    ExtraAction() = default;
};

} // namespace kx::detail
