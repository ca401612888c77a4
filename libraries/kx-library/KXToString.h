#pragma once

#include <sstream>
#include <string>

namespace kx {

/// Joins the arguments into one text by streaming them in order, without separators.
/// Each combination of argument types keeps one stream for the whole run; it is emptied and
/// its error state cleared before every use. Engine thread only.
template <typename... Args>
std::string toString(const Args&... args) {
    static std::ostringstream stream;
    stream.str(std::string());
    stream.clear();
    ((stream << args), ...);
    return stream.str();
}

} // namespace kx
