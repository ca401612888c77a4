/*
 * Forwards the engine's life-cycle calls to start-up, animation, reminders and audio. Launching
 * runs the injected steps and returns their result. Leaving the foreground stops the animation,
 * schedules the reminders and pauses audio; coming back undoes each of these.
 */
#include "Classes/GameApplication.h"

#include "Classes/agents/NotificationAgent.h"
#include "Classes/services/AudioInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "platform/stage/Director.h"
#include "platform/stage/SurfaceAttributes.h"
#include "platform/stage/View.h"

namespace dravlon {

namespace {

// Does nothing while no audio service is registered, so a pause or resume that arrives before that
// start-up step is harmless.
void withAudio(void (AudioInterface::*call)()) {
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        (audio->*call)();
    }
}

} // namespace

GameApplication::GameApplication(std::unique_ptr<StartUpSteps> steps) : steps_(std::move(steps)) {}

bool GameApplication::launch() {
    return steps_->run();
}

void GameApplication::enterBackground() {
    stage::Director::getInstance()->stopAnimation();
    NotificationAgent::getInstance().scheduleAll();
    withAudio(&AudioInterface::pause);
}

void GameApplication::enterForeground() {
    kx::core::JniUtils::markEngineThread();
    stage::Director::getInstance()->startAnimation();
    NotificationAgent& notifications = NotificationAgent::getInstance();
    notifications.clearAll();
    // Withdraws what `enterBackground` scheduled, so reminders meant for an absent user do not
    // fire during play.
    notifications.unscheduleAll();
    withAudio(&AudioInterface::resume);
}

void GameApplication::configureSurface() {
    stage::SurfaceAttributes attributes;
    attributes.redBits = 5;
    attributes.greenBits = 6;
    attributes.blueBits = 5;
    attributes.alphaBits = 0;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    stage::View::setSurfaceAttributes(attributes);
}

} // namespace dravlon
