#pragma once

#include "platform/stage/Application.h"

namespace dravlon {

// The engine's application without a window, so that code which opens links through it finds
// one; a test sets `stage::Application::setUrlHandler` to see the links.
class HeadlessApplication : public stage::Application {
public:
    bool launch() override { return true; }
    void enterBackground() override {}
    void enterForeground() override {}
};

} // namespace dravlon
