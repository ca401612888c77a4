#pragma once

#include "Classes/interfaces/home-scene/SceneBase.h"

namespace dravlon {

// The main menu. For now only the way in: its buttons and dialogs are still to come.
class HomeScene : public SceneBase {
public:
    static constexpr float FadeDuration = 0.5f;

    // Replaces the running scene with the home scene after a fade through black.
    static void openScene();
    static HomeScene* create();

protected:
    HomeScene() = default;
};

} // namespace dravlon
