#pragma once

#include "platform/stage/ui/EditBox.h"

namespace kx {
class Console;
}

namespace kx::detail {

/// What the console's edit box tells it: only the return key does something.
class ConsoleDelegate : public stage::ui::EditBoxDelegate {
public:
    explicit ConsoleDelegate(Console& console) : console_(console) {}

    /// Runs the entered line and empties the box.
    void editBoxReturn(stage::ui::EditBox* box) override;

private:
    Console& console_;
};

} // namespace kx::detail
