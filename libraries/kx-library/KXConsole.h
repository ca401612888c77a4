#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libraries/kx-library/KXCommandPoolBase.h"
#include "libraries/kx-library/KXConsoleDelegate.h"
#include "platform/stage/ui/Widget.h"

namespace stage::ui {
class EditBox;
}

namespace kx {

/// A dark, window-wide bar that a developer drags over any screen; a line entered in it is split
/// into upper-case words and offered to its command pools in order, until one runs a command.
/// Opening a dialog pauses neither the bar nor its input. A tap on the bar opens its edit box;
/// a drag moves the bar without opening it.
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
    stage::ui::EditBox* getEditBox() const { return editBox_; }
    /// Splits the line on white space, upper-cases the words and offers them to the pools.
    void processLine(const std::string& line);

private:
    Console();
    stage::ui::EditBox* createEditBox(float width);

    detail::ConsoleDelegate delegate_;
    stage::ui::EditBox* editBox_ = nullptr;
    std::vector<std::unique_ptr<detail::CommandPoolBase>> pools_;
};

} // namespace kx
