#pragma once

#include <memory>

#include "Classes/StartUpSteps.h"
#include "platform/stage/Application.h"

namespace dravlon {

// The application object the engine drives: `launch` once when the engine is ready, then
// `enterBackground` and `enterForeground` as the app leaves and comes back.
class GameApplication : private stage::Application {
public:
    // Tests hand in their own steps to watch the start-up; the app uses the real ones.
    explicit GameApplication(std::unique_ptr<StartUpSteps> steps = std::make_unique<StartUpSteps>());

    // The engine's view of this object.
    stage::Application& application() { return *this; }

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    // 16-bit colour without alpha, a 24-bit depth and an 8-bit stencil buffer.
    void configureSurface() override;

private:
    std::unique_ptr<StartUpSteps> steps_;
};

} // namespace dravlon
