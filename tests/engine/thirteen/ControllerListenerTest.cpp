/*
 * Checks that a listener class registered with the manager's shared dispatcher hears events until
 * it is destroyed, and that a cards-played event hands its seat and three card sets to listeners
 * in the right order. The board counts game-over calls, first from a queued event and then around
 * a direct dispatch that destroys it. The second test builds its own dispatcher, so the shared one
 * plays no part there.
 */
#include "engine/thirteen/ControllerListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/thirteen/StateEventPusher.h"
#include "engine/thirteen/StateEvents.h"

namespace engine::thirteen {
namespace {

using OverListener = GameOverListener;
using OverEvent = GameOverEvent;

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
    // With false as the argument the pusher queues nothing, so two calls leave one event.
    StateEventPusher<false>::push<OverEvent>(events);
    ASSERT_EQ(events.size(), 1U);
    dispatcher.pushEvents(std::move(events));
    dispatcher.dispatchEvents();
    EXPECT_EQ(board->overs, 1);

    // The dispatch that destroys the board leaves nothing behind.
    core::StateListenerList killer;
    // The board is destroyed while the event it listens for is being dispatched, so its listeners
    // unregister in the middle of that dispatch.
    killer.addListener<OverListener>([&] { board.reset(); }, 1);
    dispatcher.dispatchEvent(OverEvent());
    EXPECT_EQ(board, nullptr);
    // The killer is still registered and resets a pointer that is already empty, which does
    // nothing.
    dispatcher.dispatchEvent(OverEvent());
}

TEST(StateEventsTest, CardsPlayedCarriesTheSeatAndItsThreeSets) {
    core::EventDispatcher dispatcher;
    core::StateListenerList listeners(dispatcher);
    std::vector<unsigned> seen;
    listeners.addListener<CardsPlayedListener>(
        [&](unsigned player, const core::CardCollection& beaten, const core::CardCollection& played,
            const core::CardCollection& hand) {
            seen = {player, beaten.size(), played.size(), hand.size()};
        },
        0);
    listeners.addListener<PlayerPassedListener>([&](unsigned, const core::CardCollection&) { seen = {99}; }, 0);

    // The masks have one, two and four bits set, so two swapped sets would show up as swapped
    // sizes in seen.
    const CardsPlayedEvent event(2U, core::CardCollection(0b1), core::CardCollection(0b110),
                                 core::CardCollection(0xF000));
    dispatcher.dispatchEvent(event);

    EXPECT_EQ(event.getId(), CardsPlayed);
    EXPECT_EQ(seen, (std::vector<unsigned>{2, 1, 2, 4}));
}

} // namespace
} // namespace engine::thirteen
