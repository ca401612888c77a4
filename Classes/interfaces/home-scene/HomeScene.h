#pragma once

#include <vector>

#include "Classes/interfaces/home-scene/SceneBase.h"

namespace stage {
class EventListenerCustom;
}

namespace dravlon {

// The main menu, shown after the launch picture and whenever a match is left. It answers the
// web service's verify reply as the launch scene does, also when the reply came while no scene
// listened (during a fade or at the table).
class HomeScene : public SceneBase {
public:
    static constexpr float FadeDuration = 0.5f;

    // Replaces the running scene with the home scene after a fade through black.
    static void openScene();
    static HomeScene* create();

    void onEnter() override;
    void onExit() override;

protected:
    HomeScene() = default;

private:
    std::vector<stage::EventListenerCustom*> customListeners_;
};

} // namespace dravlon
