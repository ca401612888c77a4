#include "engine/thirteen/ControllerListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/thirteen/StateEventPusher.h"

namespace engine::thirteen {
namespace {

using OverListener = core::StateListener<7>;
using OverEvent = core::StateEvent<OverListener>;

class Board : public ControllerListener {
public:
    void registerEvents() override {
        getListeners().addListener<OverListener>([this] { ++overs; }, 0);
    }
    bool isRegistered() const override { return !getListeners().empty(); }
    void unregisterEvents() override { getListeners().clear(); }

    int overs = 0;
};

TEST(ControllerListenerTest, ListensThroughTheManagersDispatcherUntilDestroyed) {
    core::EventDispatcher& dispatcher = core::ControllerManager::getInstance().getEventDispatcher();
    auto board = std::make_unique<Board>();
    board->registerEvents();
    EXPECT_TRUE(board->isRegistered());

    core::StateEventVector events;
    StateEventPusher<true>::push<OverEvent>(events);
    StateEventPusher<false>::push<OverEvent>(events);
    ASSERT_EQ(events.size(), 1U);
    dispatcher.pushEvents(std::move(events));
    dispatcher.dispatchEvents();
    EXPECT_EQ(board->overs, 1);

    // The dispatch that destroys the board leaves nothing behind.
    core::StateListenerList killer;
    killer.addListener<OverListener>([&] { board.reset(); }, 1);
    dispatcher.dispatchEvent(OverEvent());
    EXPECT_EQ(board, nullptr);
    dispatcher.dispatchEvent(OverEvent());
}

} // namespace
} // namespace engine::thirteen
