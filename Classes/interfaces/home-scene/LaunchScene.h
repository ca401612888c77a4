#pragma once

#include <vector>

#include "platform/stage/Node.h"

namespace stage {
class EventListenerCustom;
}

namespace dravlon {

// The first screen: the loading picture over the whole window for two seconds while the verify
// request is on its way, then the home scene and the launch interstitial. A verify reply that
// arrives meanwhile gets its reaction here.
class LaunchScene : public stage::Node {
public:
    static constexpr const char* Picture = "loadding.jpg";
    static constexpr float ShowSeconds = 2.0f;

    // Starts the engine with the launch scene as its first scene.
    static void openScene();
    static LaunchScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    LaunchScene() = default;
    static void showLaunchInterstitial();

    std::vector<stage::EventListenerCustom*> listeners_;
};

} // namespace dravlon
