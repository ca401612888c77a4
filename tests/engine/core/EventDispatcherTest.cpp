/*
 * Tests how the event dispatcher matches, orders and calls listeners, and how its queue behaves.
 * Listeners are registered through a StateListenerList and log to a shared list of names, which
 * each test compares with the expected calls. Some tests dispatch one event directly, others push
 * events and let the queue run. Several change listeners or the queue from inside a callback,
 * where lifetimes and reentrancy matter most.
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/core/StateListenerList.h"

namespace engine::core {
namespace {

using PlayedListener = StateListener<3, unsigned, const std::string&>;
using PassedListener = StateListener<4, unsigned, const std::string&>;
using PlayedByNumberListener = StateListener<3, unsigned, int>;
using OverListener = StateListener<7>;

// Has the same id and arguments as its base and differs only in type, to show that a derived
// listener is not matched.
struct DerivedPlayedListener : PlayedListener {
    using PlayedListener::PlayedListener;
};

using PlayedEvent = StateEvent<PlayedListener>;
using PassedEvent = StateEvent<PassedListener>;
using OverEvent = StateEvent<OverListener>;

// The dispatcher is declared before the listener list because the list is built on it; members are
// destroyed in reverse order, so the list goes first.
class EventDispatcherTest : public ::testing::Test {
protected:
    // A played listener that logs its name.
    PlayedListener* addPlayed(const std::string& name, int priority) {
        // The name is captured by value, since the callback runs after the caller's string may be
        // gone. The returned pointer does not own the listener and is valid only while the list
        // keeps it.
        return listeners.addListener<PlayedListener>(
            [this, name](unsigned, const std::string&) { calls.push_back(name); }, priority);
    }

    EventDispatcher dispatcher;
    StateListenerList listeners{dispatcher};
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, EventReachesOnlyListenersOfExactlyItsType) {
    listeners.addListener<PlayedListener>([this](unsigned, const std::string&) { calls.push_back("played"); }, 0);
    listeners.addListener<PassedListener>([this](unsigned, const std::string&) { calls.push_back("passed"); }, 0);
    // This listener and the derived one below also use id 3, the id of the played event. Neither
    // may be called, so the id alone does not make a match.
    listeners.addListener<PlayedByNumberListener>([this](unsigned, int) { calls.push_back("by number"); }, 0);
    listeners.addListener<DerivedPlayedListener>([this](unsigned, const std::string&) { calls.push_back("derived"); },
                                                 0);

    dispatcher.dispatchEvent(PlayedEvent(1U, std::string("5S")));
    dispatcher.dispatchEvent(PassedEvent(2U, std::string()));

    EXPECT_EQ(calls, (std::vector<std::string>{"played", "passed"}));
}

TEST_F(EventDispatcherTest, ListenerReceivesTheEventsArguments) {
    unsigned seenPlayer = 0;
    std::string seenSet;
    listeners.addListener<PlayedListener>(
        [&](unsigned player, const std::string& set) {
            seenPlayer = player;
            seenSet = set;
        },
        0);
    PlayedEvent event(2U, std::string("KS"));
    // The id comes from the first template argument of the listener type.
    EXPECT_EQ(event.getId(), 3);

    dispatcher.dispatchEvent(event);

    EXPECT_EQ(seenPlayer, 2U);
    EXPECT_EQ(seenSet, "KS");
}

struct PriorityCase {
    std::vector<std::pair<std::string, int>> registrations;
    std::vector<std::string> expectedOrder;
};

// GoogleTest finds this by argument lookup and uses it to show a failing case as "A:0 B:0" and not
// as raw bytes.
void PrintTo(const PriorityCase& priorities, std::ostream* out) {
    for (const auto& [name, priority] : priorities.registrations) {
        *out << name << ':' << priority << ' ';
    }
}

// The base fixture is a plain Test, so the parameter support has to be mixed in here.
class EventDispatcherPriorityTest : public EventDispatcherTest,
                                    public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(EventDispatcherPriorityTest, CallsInDescendingPriorityThenRegistrationOrder) {
    for (const auto& [name, priority] : GetParam().registrations) {
        addPlayed(name, priority);
    }
    dispatcher.dispatchEvent(PlayedEvent(0U, std::string()));
    EXPECT_EQ(calls, GetParam().expectedOrder);
}

// The last case registers the lowest priority first and expects it last, while "seat" and "board"
// tie at 0 and keep their registration order. Its largest priority is the maximum of a 32-bit int,
// which would overflow a comparison done by subtracting -1.
INSTANTIATE_TEST_SUITE_P(
    Priorities, EventDispatcherPriorityTest,
    ::testing::Values(PriorityCase{{{"A", 0}, {"B", 0}}, {"A", "B"}},
                      PriorityCase{{{"A", 0}, {"B", 0}, {"C", 5}}, {"C", "A", "B"}},
                      PriorityCase{{{"driver", -1}, {"seat", 0}, {"controller", 2147483647}, {"board", 0}},
                                   {"controller", "seat", "board", "driver"}}));

// The callback at priority 5 runs before "removed" at 0, so the removal comes in time to matter.
// It is ignored all the same: "removed" is called and stays registered, and "late" is never added.
TEST_F(EventDispatcherTest, RegistrationAndRemovalDuringDispatchAreIgnored) {
    auto late = make_state_listener<PlayedListener>([this](unsigned, const std::string&) { calls.push_back("late"); });
    PlayedListener* removed = addPlayed("removed", 0);
    listeners.addListener<PlayedListener>(
        [&](unsigned, const std::string&) {
            dispatcher.addListener(late.get(), 10);
            dispatcher.removeListener(removed);
        },
        5);

    dispatcher.dispatchEvent(PlayedEvent(0U, std::string()));

    EXPECT_FALSE(dispatcher.isRegistered(late.get()));
    EXPECT_TRUE(dispatcher.isRegistered(removed));
    EXPECT_EQ(calls, (std::vector<std::string>{"removed"}));
}

// The inner dispatch ends while the outer one is still running. If its end simply cleared a
// "dispatching" flag, the addListener after it would be accepted.
TEST_F(EventDispatcherTest, RegistrationStaysIgnoredAfterANestedDispatchEnds) {
    auto late = make_state_listener<PlayedListener>([](unsigned, const std::string&) {});
    listeners.addListener<PlayedListener>(
        [&](unsigned, const std::string&) {
            dispatcher.dispatchEvent(OverEvent());
            dispatcher.addListener(late.get(), 0);
        },
        0);

    dispatcher.dispatchEvent(PlayedEvent(0U, std::string()));

    EXPECT_FALSE(dispatcher.isRegistered(late.get()));
    // Once the outer call returns, the dispatcher must have left the dispatching state completely.
    EXPECT_FALSE(dispatcher.isDispatching());
}

// Ignoring removals during a dispatch must not keep destroyed listeners reachable. The callback at
// priority 5 destroys the list that owns "seat" before its turn at 0, so the dispatcher has to
// skip it.
TEST_F(EventDispatcherTest, ListenersDestroyedDuringDispatchAreNeverCalled) {
    auto seatListeners = std::make_unique<StateListenerList>(dispatcher);
    listeners.addListener<PlayedListener>([&](unsigned, const std::string&) { seatListeners.reset(); }, 5);
    seatListeners->addListener<PlayedListener>([this](unsigned, const std::string&) { calls.push_back("seat"); }, 0);
    addPlayed("board", 0);

    dispatcher.dispatchEvent(PlayedEvent(0U, std::string()));
    // The second dispatch shows that no stale registration is left; resetting the empty pointer
    // again does nothing.
    dispatcher.dispatchEvent(PlayedEvent(0U, std::string()));

    EXPECT_EQ(calls, (std::vector<std::string>{"board", "board"}));
}

TEST_F(EventDispatcherTest, ListenerMayClearItsOwnListDuringDispatch) {
    StateListenerList own(dispatcher);
    own.addListener<PlayedListener>(
        [&](unsigned, const std::string& set) {
            // Clears the list that owns the running callback. The callback still uses its captures
            // and its argument on the next line, so both must stay alive until it returns.
            own.clear();
            calls.push_back(set);
        },
        0);

    dispatcher.dispatchEvent(PlayedEvent(0U, std::string("3S")));
    // The listener is gone by now, so "4S" is not logged.
    dispatcher.dispatchEvent(PlayedEvent(0U, std::string("4S")));

    EXPECT_EQ(calls, (std::vector<std::string>{"3S"}));
}

// The first listener empties the queue while its event is being dispatched. The second still reads
// that event's string, so the event must outlive its place in the queue; the other queued event is
// never dispatched.
TEST_F(EventDispatcherTest, ListenerThatClearsTheQueueLeavesTheDispatchedEventIntact) {
    listeners.addListener<PlayedListener>([&](unsigned, const std::string&) { dispatcher.clearEvents(); }, 5);
    listeners.addListener<PlayedListener>([this](unsigned, const std::string& set) { calls.push_back(set); }, 0);
    dispatcher.pushEvent(std::make_unique<PlayedEvent>(0U, std::string("undone play")));
    dispatcher.pushEvent(std::make_unique<PlayedEvent>(1U, std::string("dropped")));

    dispatcher.dispatchEvents();

    EXPECT_EQ(calls, (std::vector<std::string>{"undone play"}));
    EXPECT_EQ(dispatcher.getNextEvent(), nullptr);
}

// The queue is empty when the callback pushes the second event, yet the same dispatchEvents call
// goes on to handle it.
TEST_F(EventDispatcherTest, EventsPushedByListenersAreHandledBySameCall) {
    listeners.addListener<PlayedListener>(
        [&](unsigned, const std::string&) { dispatcher.pushEvent(std::make_unique<OverEvent>()); }, 0);
    listeners.addListener<OverListener>([this] { calls.push_back("over"); }, 0);
    dispatcher.pushEvent(std::make_unique<PlayedEvent>(0U, std::string()));

    dispatcher.dispatchEvents();

    EXPECT_EQ(calls, (std::vector<std::string>{"over"}));
}

// Filtering stops the queue and does not skip: the first event is dispatched, the one with id 4 is
// rejected and stays in front, and the played event behind it waits although it would pass.
TEST_F(EventDispatcherTest, FilterStopsWithTheRejectedEventAtTheFront) {
    addPlayed("played", 0);
    EXPECT_EQ(dispatcher.getNextEvent(), nullptr);
    // Null events, pushed singly or within a list, must not reach the filter, which takes a
    // reference.
    dispatcher.pushEvent(nullptr);
    dispatcher.pushEvent(std::make_unique<PlayedEvent>(0U, std::string()));
    StateEventVector later;
    later.push_back(std::make_unique<PassedEvent>(1U, std::string()));
    later.push_back(nullptr);
    later.push_back(std::make_unique<PlayedEvent>(2U, std::string()));
    dispatcher.pushEvents(std::move(later));

    dispatcher.dispatchEvents([](const detail::StateEventBase& event) { return event.getId() != 4; });

    ASSERT_NE(dispatcher.getNextEvent(), nullptr);
    EXPECT_EQ(dispatcher.getNextEvent()->getId(), 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"played"}));
    // Here the predicate selects what to remove. With id 4 gone, the front is the played event
    // that stood behind the null entry.
    dispatcher.clearEvents([](const detail::StateEventBase& event) { return event.getId() == 4; });
    ASSERT_NE(dispatcher.getNextEvent(), nullptr);
    EXPECT_EQ(dispatcher.getNextEvent()->getId(), 3);
}

// Enumeration consumes the events its callback accepts. The first returns true and leaves the
// queue; the second returns false, which ends the walk, becomes the overall result and keeps that
// event in front.
TEST_F(EventDispatcherTest, EnumerationStopsAndKeepsTheEventItStoppedAt) {
    dispatcher.pushEvent(std::make_unique<PlayedEvent>(0U, std::string()));
    dispatcher.pushEvent(std::make_unique<PassedEvent>(1U, std::string()));
    std::vector<int> seen;

    const bool result = dispatcher.enumerateEvents([&](const detail::StateEventBase& event) {
        seen.push_back(event.getId());
        return event.getId() != 4;
    });

    EXPECT_FALSE(result);
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    ASSERT_NE(dispatcher.getNextEvent(), nullptr);
    EXPECT_EQ(dispatcher.getNextEvent()->getId(), 4);
}

TEST_F(EventDispatcherTest, ClearingTheListUnregistersEveryListener) {
    PlayedListener* played = addPlayed("played", 0);
    EXPECT_TRUE(dispatcher.isRegistered(played));

    // Destroys the listener, so the pointer above must not be used from here on; the dispatch
    // checks the effect instead.
    listeners.clear();
    dispatcher.dispatchEvent(PlayedEvent(0U, std::string()));

    EXPECT_TRUE(listeners.empty());
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace engine::core
