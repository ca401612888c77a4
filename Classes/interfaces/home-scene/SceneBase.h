#pragma once

#include <array>

#include "platform/stage/Vec2.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class EventListenerTouchOneByOne;
}

namespace kx {
class Console;
}

namespace dravlon {

// The base of the home scene. In a developer build it hides the debug console behind a tap
// code on two small squares at the left and right window edges: the code switches the console
// on or off for the rest of the process. In a player build the taps do nothing.
class SceneBase : public stage::ui::Widget {
public:
    static constexpr std::size_t UnlockLength = 10;
    static constexpr float HotSpotSize = 50;
    static constexpr float HotSpotInset = 25;

    // Whether this build has the console at all.
    static bool hasDeveloperTools();
    // Whether the console is switched on (for every later home scene too).
    static bool isConsoleEnabled();
    // Switches the console off again and forgets the switch (tests start a new run).
    static void resetConsoleSwitch();

    ~SceneBase() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    kx::Console* getConsole() const { return console_; }
    // The squares' centres, index 0 at the left edge and 1 at the right.
    const std::array<stage::Vec2, 2>& getHotSpots() const { return hotSpots_; }
    // The code: which square to tap, in order.
    const std::array<int, UnlockLength>& getUnlockSequence() const { return unlockSequence_; }

protected:
    SceneBase() = default;

private:
    void onGestureTap(const stage::Vec2& location);
    void updateConsole();
    void addConsole();
    static void subscribeTestTopic();

    kx::Console* console_ = nullptr;
    std::array<stage::Vec2, 2> hotSpots_;
    std::array<int, UnlockLength> unlockSequence_{};
    std::size_t unlockProgress_ = 0;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
};

} // namespace dravlon
