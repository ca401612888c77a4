#pragma once

#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"

namespace kx::dialog {

class Dialog;

/// Keeps a dialog's container alive while a command for it waits or while it is on the stack.
struct Guard {
    Dialog* dialog = nullptr;
    stage::RefPtr<stage::Node> container;
};

enum class CommandType { Push = 0, Pop = 1 };

struct Command {
    CommandType type = CommandType::Push;
    Dialog* dialog = nullptr;
    unsigned level = 0;
    Guard guard;
};

} // namespace kx::dialog
