#include "libraries/kx-library/KXConsoleDelegate.h"

#include <string>

#include "libraries/kx-library/KXConsole.h"
#include "platform/stage/RefPtr.h"

namespace kx::detail {

void ConsoleDelegate::editBoxReturn(stage::ui::EditBox* box) {
    // A command may take the console off the screen; it and its box stay until the line is done.
    stage::RefPtr<Console> keepConsole(&console_);
    stage::RefPtr<stage::ui::EditBox> keepBox(box);
    const std::string line = box->getText();
    console_.processLine(line);
    box->setText("");
}

} // namespace kx::detail
