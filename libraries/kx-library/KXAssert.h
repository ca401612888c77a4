#pragma once

#include "platform/stage/Log.h"

/// Writes the system's assertion line (error priority, the engine's assertion tag) for a misuse
/// inside the program; execution goes on. `source` is the source path without extension.
#define KX_ASSERTION_LINE(source, function) ::stage::Log::assertion((source), (function), __LINE__)
