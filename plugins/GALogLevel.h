#pragma once

namespace quillfen::plugin::analytics {

// The analytics plug-in's log level, passed to it as its number.
enum class GALogLevel : int {
    None = 0,
    Error = 1,
    Warning = 2,
    Info = 3,
    Verbose = 4,
};

} // namespace quillfen::plugin::analytics
