/*
 * Turns taps on two edge squares into a switch for a debug console. init prepares the squares and
 * a touch listener, which is registered only between the end of the enter transition and the start
 * of the exit transition. Each tap goes to onGestureTap, which follows the code and flips a flag
 * shared by all scenes of the process; updateConsole then makes the console of this scene match
 * the flag. Without DRAVLON_DEVELOPER_TOOLS the listener is never registered and the console
 * methods are empty.
 */
#include "Classes/interfaces/home-scene/SceneBase.h"

#include <cmath>
#include <limits>

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Touch.h"

#if DRAVLON_DEVELOPER_TOOLS
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXCommandPool.h"
#include "libraries/kx-library/KXConsole.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "platform/stage/Log.h"
#endif

namespace dravlon {

namespace {

// Kept outside the class instances so that it outlives a scene: a new scene reads it in
// updateConsole when its transition ends and shows the console again.
bool consoleEnabled = false;

// The access code of this build: left is 0, right is 1.
constexpr std::array<int, SceneBase::UnlockLength> UnlockCode{1, 1, 0, 1, 0, 0, 1, 1, 1, 0};

// The edges count as inside. With a size of 50 and an inset of 25, the left square covers x from 0
// to 50, flush with the window edge.
bool inside(const stage::Vec2& location, const stage::Vec2& centre) {
    return std::fabs(location.x - centre.x) <= SceneBase::HotSpotSize / 2 &&
           std::fabs(location.y - centre.y) <= SceneBase::HotSpotSize / 2;
}

#if DRAVLON_DEVELOPER_TOOLS
// Adds to the user's chips, keeping the sum within what the chips can hold and never below 0.
void addMoney(int amount) {
    kx::getAndSet<data::Money>(
        [amount](long long& money) {
            const long long most = std::numeric_limits<long long>::max();
            // Compares before adding, because the sum itself could overflow. With 10 chips of room
            // left and an amount of 50, money is above most - 50 and is set to the maximum.
            if (amount > 0 && money > most - amount) {
                money = most;
            } else {
                // Negative amounts come here too: 100 chips and an amount of -300 give -200, which
                // is raised to 0.
                money = std::max(0LL, money + amount);
            }
        },
        0u);
}
#endif

} // namespace

bool SceneBase::hasDeveloperTools() {
    return DRAVLON_DEVELOPER_TOOLS != 0;
}

bool SceneBase::isConsoleEnabled() {
    return consoleEnabled;
}

void SceneBase::resetConsoleSwitch() {
    consoleEnabled = false;
}

SceneBase::~SceneBase() {
    // Balances the retain in init. The pointer is still null when init failed before the listener
    // was created.
    if (touchListener_ != nullptr) {
        touchListener_->release();
    }
}

bool SceneBase::init() {
    if (!stage::ui::Widget::init()) {
        return false;
    }
    unlockSequence_ = UnlockCode;
    unlockProgress_ = 0;
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    // Index 0 must stay the left square and index 1 the right one, since onGestureTap compares the
    // index with the digits of the code.
    hotSpots_ = {stage::Vec2(HotSpotInset, window.height / 2), stage::Vec2(window.width - HotSpotInset, window.height / 2)};
    touchListener_ = stage::EventListenerTouchOneByOne::create();
    // The scene holds its own reference because the dispatcher has the listener only while it is
    // registered; without it the listener could be gone before onEnterTransitionDidFinish adds it.
    touchListener_->retain();
    // Touches pass on to the buttons beneath, so a tap on a square still works as a normal tap.
    touchListener_->setSwallowTouches(false);
    // A one-by-one listener gets the end of a touch only if it claimed its beginning, so every
    // touch is claimed here and judged by where it is lifted.
    touchListener_->onTouchBegan = [](stage::Touch*, stage::Event*) { return true; };
    touchListener_->onTouchEnded = [this](stage::Touch* touch, stage::Event*) { onGestureTap(touch->getLocation()); };
    return true;
}

void SceneBase::onEnterTransitionDidFinish() {
    stage::ui::Widget::onEnterTransitionDidFinish();
    if (hasDeveloperTools()) {
        // Registering here and removing at the start of the exit keeps taps made during a fade out
        // of the sequence.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
        updateConsole();
    }
}

void SceneBase::onExitTransitionDidStart() {
    stage::ui::Widget::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListener(touchListener_);
}

void SceneBase::onGestureTap(const stage::Vec2& location) {
    for (std::size_t index = 0; index < hotSpots_.size(); ++index) {
        // The code starts right, right, left. After two correct taps the progress is 2; a third
        // tap on the right square matches nothing, leaves the loop and sets it back to 0. The
        // wrong tap does not count as the first step of a new try.
        if (inside(location, hotSpots_[index]) && static_cast<int>(index) == unlockSequence_[unlockProgress_]) {
            if (++unlockProgress_ < UnlockLength) {
                // Returns past the reset below, which is what keeps the progress between correct
                // taps. The tenth one breaks out instead, so the next switch needs the whole code
                // again.
                return;
            }
            consoleEnabled = !consoleEnabled;
            updateConsole();
            break;
        }
    }
    unlockProgress_ = 0;
}

#if DRAVLON_DEVELOPER_TOOLS

void SceneBase::updateConsole() {
    if (consoleEnabled) {
        addConsole();
    } else if (console_ != nullptr) {
        console_->removeFromParent();
        // Cleared because the parent's reference is gone after the removal, and because addConsole
        // takes a non-null pointer as a console already shown.
        console_ = nullptr;
    }
}

void SceneBase::addConsole() {
    if (console_ != nullptr) {
        return;
    }
    stage::Scene* scene = getScene();
    if (scene == nullptr) {
        return;
    }
    console_ = kx::Console::create();
    console_->setAnchorPoint({0, 1});
    console_->setPosition(0, stage::Director::getInstance()->getWinSize().height);
    // The console hangs on the scene and not on this node, with the highest z-order, so it is
    // drawn over the scene's other children.
    scene->addChild(console_, std::numeric_limits<int>::max());

    // A pool is typed by the arguments of its commands: this one takes none, the second one an int
    // that goes to addMoney.
    auto* plain = new kx::CommandPool<>();
    plain->addCommand({"SUBSCRIBE", "TEST", "CHANNEL"}, [] {
        stage::Log::printf(stage::Log::Info, "Subscribe Test Topic: Begin");
        subscribeTestTopic();
        stage::Log::printf(stage::Log::Info, "Subscribe Test Topic: End");
    });
    plain->addCommand({"ENABLE", "DEV", "MODE"}, [] { kx::set<data::DevMode>(true); });
    plain->addCommand({"DISABLE", "DEV", "MODE"}, [] { kx::set<data::DevMode>(false); });
    auto* withNumber = new kx::CommandPool<int>();
    withNumber->addCommand({"ADD", "MONEY", "%"}, [](const int& amount) { addMoney(amount); });
    console_->addCommandPool(plain)->addCommandPool(withNumber);
}

void SceneBase::subscribeTestTopic() {
    // A host without the method (or without a Java side) only costs the subscription.
    try {
        auto method = kx::core::JniUtils::getStaticMethodInfo("com/quillfen/dravlon/AppActivity", "subscribeTestTopic",
                                                              "()V");
        // A missing method is thrown so that it ends in the same log line as the other failures.
        if (method == nullptr) {
            throw std::runtime_error("Method not found!");
        }
        method->environment->CallStaticVoidMethod(method->classId, method->methodId);
        kx::core::JniUtils::checkException();
    } catch (const std::exception& failure) {
        stage::Log::printf(stage::Log::Error, "Subscribe Test Topic: %s", failure.what());
    }
}

#else

// Empty bodies let the shared code above call these methods without its own build checks.
void SceneBase::updateConsole() {}

void SceneBase::addConsole() {}

void SceneBase::subscribeTestTopic() {}

#endif

} // namespace dravlon
