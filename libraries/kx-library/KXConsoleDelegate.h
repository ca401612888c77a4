#pragma once

#include <string>

namespace kx {
class Console;
}

namespace kx::detail {

/// What the console's line input tells it: only the return key does something.
class ConsoleDelegate {
public:
    explicit ConsoleDelegate(Console& console) : console_(console) {}

    void editBoxEditingDidBegin() {}
    void editBoxEditingDidEnd() {}
    void editBoxTextChanged(const std::string&) {}
    /// Runs the entered line; returns the text the input keeps (none).
    std::string editBoxReturn(const std::string& text);

private:
    Console& console_;
};

} // namespace kx::detail
