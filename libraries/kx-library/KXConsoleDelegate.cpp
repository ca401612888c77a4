#include "libraries/kx-library/KXConsoleDelegate.h"

#include "libraries/kx-library/KXConsole.h"

namespace kx::detail {

std::string ConsoleDelegate::editBoxReturn(const std::string& text) {
    console_.processLine(text);
    return {};
}

} // namespace kx::detail
