#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libraries/kx-library/KXCommandPoolBase.h"
#include "libraries/kx-library/KXConsoleDelegate.h"
#include "platform/stage/ui/Widget.h"

namespace kx {

/// A dark, window-wide bar that a developer drags over any screen; a line entered in it is split
/// into upper-case words and offered to its command pools in order, until one runs a command.
/// Opening a dialog pauses neither the bar nor its input.
class Console : public stage::ui::Widget {
public:
    static constexpr float Height = 50;

    static Console* create();
    ~Console() override;
    bool init() override;
    bool onTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchMoved(stage::Touch* touch, stage::Event* event) override;

    /// Takes the pool; returns the console.
    Console* addCommandPool(detail::CommandPoolBase* pool);
    detail::ConsoleDelegate& getDelegate() { return delegate_; }
    /// Splits the line on white space, upper-cases the words and offers them to the pools.
    void processLine(const std::string& line);
    /// Whether a release now would open the line input (a drag turns it off).
    bool isInputOpeningOnRelease() const { return inputOpensOnRelease_; }

private:
    Console();

    detail::ConsoleDelegate delegate_;
    std::vector<std::unique_ptr<detail::CommandPoolBase>> pools_;
    bool inputOpensOnRelease_ = true;
};

} // namespace kx
