/*
 * Exercises typed get and set calls whose values travel as text through a shared registry of
 * prioritised handlers. Constructing a handler is enough to make a later `kx::set` or `kx::get`
 * reach it, and destroying it ends that, so the tests keep their handlers as locals and leave none
 * behind. The usual pattern is a string log, one or more handlers that append to it, a few typed
 * calls, and a comparison of the log with the expected order. Later tests change handlers or throw
 * while a dispatch is running. The last one checks the string joining helper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXToString.h"
#include "tests/libraries/kx-library/LogRecorder.h"

namespace {

using ::testing::ElementsAre;

using SoundOn = kx::DataInfo<3, bool>;
using Money = kx::DataInfo<19, long long, unsigned>;
using PlayerName = kx::DataInfo<7, std::string>;
using Difficulty = kx::DataInfo<10, int>;
using LaunchCount = kx::DataInfo<15, unsigned int>;

// The values skip 1, so a round trip of `Red` has to carry the number 2 and not the position in
// the list.
enum class Background { Green = 0, Red = 2 };
using TableBackground = kx::DataInfo<12, Background>;

/// A save file in memory at priority 0 that records every call it sees.
class StoreHandler {
public:
    // The callbacks keep a reference to `log`, so the vector must be declared before the store and
    // outlive it. They also capture `this`, which ties them to this object's address: a copied or
    // moved store would still write to the old one. The name is captured by value and may be a
    // temporary.
    explicit StoreHandler(std::vector<std::string>& log, int priority = 0, std::string name = "store")
        : handler_(priority) {
        // The wrapper type of the lambda selects which callback is set, and the call returns the
        // handler so that the two can be chained.
        handler_
            .setCallback(kx::DataHandler::SetCallback(
                [this, &log, name](unsigned id, const std::string& key, const std::string& value) {
                    log.push_back(name + " set " + std::to_string(id) + " [" + key + "] " + value);
                    // The map key is the id's digits followed directly by the datum key, so id 19
                    // with `___2` is stored as `19___2`. This stays unambiguous because the keys
                    // used here are empty or start with an underscore; a key starting with a digit
                    // could collide with a longer id.
                    texts_[std::to_string(id) + key] = value;
                }))
            .setCallback(kx::DataHandler::GetCallback(
                [this, &log, name](unsigned id, const std::string& key, std::string& out) {
                    log.push_back(name + " get " + std::to_string(id) + " [" + key + "]");
                    auto found = texts_.find(std::to_string(id) + key);
                    // A miss has already been logged by now. Returning false leaves `out`
                    // untouched and means that this handler has no answer.
                    if (found == texts_.end()) {
                        return false;
                    }
                    out = found->second;
                    return true;
                }));
    }

    // Seeds a text directly, without a dispatch or a log entry, so a test can hold malformed text
    // or give two stores different answers.
    void put(unsigned id, const std::string& key, const std::string& text) { texts_[std::to_string(id) + key] = text; }
    kx::DataHandler& handler() { return handler_; }

private:
    kx::DataHandler handler_;
    std::map<std::string, std::string> texts_;
};

/// An observer that records the writes it sees.
std::unique_ptr<kx::DataHandler> makeObserver(std::vector<std::string>& log, const std::string& name,
                                              int priority = kx::DataHandler::LowestPriority) {
    // Only a set callback is installed, so reads pass over an observer. With the default priority
    // it hears a write after the stores have taken it.
    auto observer = std::make_unique<kx::DataHandler>(priority);
    observer->setCallback(kx::DataHandler::SetCallback(
        [&log, name](unsigned id, const std::string& key, const std::string& value) {
            log.push_back(name + " set " + std::to_string(id) + " [" + key + "] " + value);
        }));
    return observer;
}

TEST(DataLayer, StoresBoolsAsOneAndZeroWithTheEmptyKey) {
    std::vector<std::string> log;
    StoreHandler store(log);
    kx::set<SoundOn>(true);
    kx::set<SoundOn>(false);
    EXPECT_THAT(log, ElementsAre("store set 3 [] 1", "store set 3 [] 0"));
}

TEST(DataLayer, KeysAnIndexedDatumByThreeUnderscoresAndTheIndex) {
    std::vector<std::string> log;
    StoreHandler store(log);
    // The value comes first and the index last. Index 2 becomes the key `___2`, and index 0 still
    // gets its own suffix, `___0`, not the empty key.
    kx::set<Money>(5000LL, 2u);
    kx::set<Money>(-7LL, 0u);
    EXPECT_THAT(log, ElementsAre("store set 19 [___2] 5000", "store set 19 [___0] -7"));
    EXPECT_EQ(kx::get<Money>(2u), 5000);
    EXPECT_EQ(kx::get<Money>(0u), -7);
}

TEST(DataLayer, RoundTripsEveryValueTypeThroughItsText) {
    std::vector<std::string> log;
    StoreHandler store(log);
    kx::set<PlayerName>(std::string("Lan Anh"));
    kx::set<Difficulty>(-3);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so this fails if the text
    // is parsed as a signed int.
    kx::set<LaunchCount>(4000000000u);
    kx::set<TableBackground>(Background::Red);
    EXPECT_EQ(kx::get<PlayerName>(), "Lan Anh");
    EXPECT_EQ(kx::get<Difficulty>(), -3);
    EXPECT_EQ(kx::get<LaunchCount>(), 4000000000u);
    EXPECT_EQ(kx::get<TableBackground>(), Background::Red);
    EXPECT_EQ(log.back(), "store get 12 []");
}

TEST(DataLayer, WritesReachEveryHandlerInAscendingPriorityAndReadsStopAtTheFirstAnswer) {
    std::vector<std::string> log;
    // The handlers are created in the reverse of their expected call order, so the order in the
    // log can only come from the priorities.
    auto observer = makeObserver(log, "observer");
    StoreHandler late(log, 5, "late");
    StoreHandler store(log, 0, "store");
    kx::DataHandler silent(-1); // no callbacks: skipped by every dispatch
    // The two stores disagree on purpose: a true result shows that priority 0 answered, and the
    // single log entry shows that priority 5 was not asked.
    late.put(3, "", "0");
    store.put(3, "", "1");

    EXPECT_TRUE(kx::get<SoundOn>());
    EXPECT_THAT(log, ElementsAre("store get 3 []"));

    log.clear();
    kx::set<SoundOn>(false);
    EXPECT_THAT(log, ElementsAre("store set 3 [] 0", "late set 3 [] 0", "observer set 3 [] 0"));
}

TEST(DataLayer, HandlersOfOnePriorityAllReceiveEveryWrite) {
    std::vector<std::string> log;
    auto first = makeObserver(log, "first", 3);
    auto second = makeObserver(log, "second", 3);
    kx::set<Difficulty>(2);
    // The order between handlers of equal priority is left open; what matters is that the second
    // does not replace the first.
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("first set 10 [] 2", "second set 10 [] 2"));
}

TEST(DataLayer, AnObserverReadingInsideAWriteSeesTheNewValue) {
    std::vector<std::string> log;
    StoreHandler store(log);
    kx::DataHandler observer(kx::DataHandler::LowestPriority);
    long long seen = 0;
    // The callback starts a read while the write is still being dispatched. The store at priority
    // 0 has saved 1234 by then, because the observer comes last, so the nested read returns the
    // new value.
    observer.setCallback(kx::DataHandler::SetCallback(
        [&seen](unsigned, const std::string&, const std::string&) { seen = kx::get<Money>(1u); }));
    kx::set<Money>(1234LL, 1u);
    EXPECT_EQ(seen, 1234);
}

TEST(DataLayer, GetAndSetIsOneReadThenOneWrite) {
    std::vector<std::string> log;
    StoreHandler store(log);
    store.put(19, "___3", "1000");
    // The function edits the value in place through its reference, and the index follows it as the
    // last argument. The seeded 1000 becomes 1500 and is written back under the same key, `___3`.
    kx::getAndSet<Money>([](long long& money) { money += 500; }, 3u);
    EXPECT_THAT(log, ElementsAre("store get 19 [___3]", "store set 19 [___3] 1500"));
}

TEST(DataLayer, ADestroyedHandlerIsNoLongerCalled) {
    std::vector<std::string> log;
    auto observer = makeObserver(log, "observer");
    kx::set<Difficulty>(1);
    observer.reset();
    kx::set<Difficulty>(2);
    EXPECT_THAT(log, ElementsAre("observer set 10 [] 1"));
}

TEST(DataLayer, SetPriorityMovesAHandlerAtOnce) {
    std::vector<std::string> log;
    auto a = makeObserver(log, "a", 1);
    auto b = makeObserver(log, "b", 2);
    // Raising `a` from 1 to 3 puts it behind `b` at 2, so the write of 4 reaches `b` first. Moving
    // `b` to the lowest priority turns the order round again for the write of 5.
    a->setPriority(3);
    kx::set<Difficulty>(4);
    b->setPriority(kx::DataHandler::LowestPriority);
    kx::set<Difficulty>(5);
    EXPECT_THAT(log, ElementsAre("b set 10 [] 4", "a set 10 [] 4", "a set 10 [] 5", "b set 10 [] 5"));
    EXPECT_EQ(b->getPriority(), kx::DataHandler::LowestPriority);
}

TEST(DataLayer, UnanswerableOrMalformedTextsThrowAsTheirTypesDo) {
    std::vector<std::string> log;
    StoreHandler store(log);
    // With no answer the text stays empty. That is a valid string, but neither a number nor a
    // bool, so the same situation throws for the other types.
    EXPECT_EQ(kx::get<PlayerName>(), "");
    EXPECT_THROW(kx::get<Difficulty>(), std::invalid_argument);
    // A try block is used because the message is checked as well as the type; it names the
    // conversion that failed.
    try {
        kx::get<SoundOn>();
        FAIL() << "no answer must not read as a bool";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "DataTraits<bool>");
    }

    store.put(3, "", "yes");
    try {
        kx::get<SoundOn>();
        FAIL() << "\"yes\" must not read as a bool";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "DataTraits<bool>");
    }
    store.put(10, "", "abc");
    EXPECT_THROW(kx::get<Difficulty>(), std::invalid_argument);
    // 4294967296 is one more than the largest unsigned 32-bit value, so it is well-formed but out
    // of range, and the exception type differs from that for `abc`.
    store.put(15, "", "4294967296");
    EXPECT_THROW(kx::get<LaunchCount>(), std::out_of_range);
}

TEST(DataLayer, AThrowingHandlerLeavesTheRegistryUsable) {
    kx::DataHandler thrower(0);
    thrower.setCallback(kx::DataHandler::SetCallback(
        [](unsigned, const std::string&, const std::string&) { throw std::runtime_error("disk full"); }));
    // The exception passes through the dispatch to the caller of `kx::set`, so a failed write is
    // visible there.
    EXPECT_THROW(kx::set<Difficulty>(1), std::runtime_error);

    std::vector<std::string> log;
    auto later = makeObserver(log, "later"); // would be deferred if the dispatch had not ended
    // An empty callback replaces the throwing one. The handler stays registered but is skipped by
    // the next write.
    thrower.setCallback(kx::DataHandler::SetCallback());
    kx::set<Difficulty>(2);
    EXPECT_THAT(log, ElementsAre("later set 10 [] 2"));
}

TEST(DataLayer, RemovalsReachEveryRemoveCallback) {
    std::vector<std::string> removed;
    kx::DataHandler first(0);
    kx::DataHandler second(1);
    first.setCallback(kx::DataHandler::RemoveCallback(
        [&](unsigned id, const std::string& key) { removed.push_back("first " + std::to_string(id) + key); }));
    second.setCallback(kx::DataHandler::RemoveCallback(
        [&](unsigned id, const std::string& key) { removed.push_back("second " + std::to_string(id) + key); }));
    // The lower-level call takes the finished key, so the index suffix is written out here instead
    // of being built from an index.
    kx::detail::remove0(19, "___1");
    EXPECT_THAT(removed, ElementsAre("first 19___1", "second 19___1"));
}

// Changes of the registry asked for during a dispatch are reported and deferred to its end.
TEST(DataLayer, HandlersChangedDuringADispatchTakeEffectWhenItEnds) {
    std::vector<std::string> log;
    std::unique_ptr<kx::DataHandler> added;
    auto victim = makeObserver(log, "victim", 2);
    auto moved = makeObserver(log, "moved", 3);
    kx::DataHandler trigger(1);
    // At priority 1 the trigger runs before `victim` and `moved`, so both are changed while their
    // turn is still to come. Only the text `1` causes changes, which lets the second write show
    // the settled registry.
    trigger.setCallback(kx::DataHandler::SetCallback([&](unsigned, const std::string&, const std::string& value) {
        if (value == "1") {
            added = makeObserver(log, "added", 0);
            victim.reset();
            moved->setPriority(-5);
        }
    }));

    LogRecorder recorder;
    kx::set<Difficulty>(1);
    EXPECT_TRUE(recorder.contains(stage::Log::AssertTag, "KXDataHandler function:insertHandler line:"));
    EXPECT_TRUE(recorder.contains(stage::Log::AssertTag, "KXDataHandler function:eraseHandler line:"));
    EXPECT_EQ(recorder.lines.front().priority, stage::Log::Error);
    // Neither the destroyed, the moved nor the added handler hears the write that changed them.
    // The streamed `log.front()` is evaluated only when the check fails, so it is not called on an
    // empty vector.
    EXPECT_TRUE(log.empty()) << log.front();

    kx::set<Difficulty>(2);
    // The order is now `moved` at -5, `added` at 0, then the trigger, which logs nothing.
    EXPECT_THAT(log, ElementsAre("moved set 10 [] 2", "added set 10 [] 2"));
}

TEST(DataLayer, AHandlerMayDestroyItselfInItsOwnCallback) {
    std::vector<std::string> log;
    auto self = std::make_unique<kx::DataHandler>(0);
    self->setCallback(kx::DataHandler::SetCallback([&](unsigned, const std::string&, const std::string&) {
        log.push_back("self");
        // This deletes the handler whose callback is still running, so it must be the last
        // statement: the captures may be gone afterwards. The dispatch still has to go on to
        // `after` for the same write.
        self.reset();
    }));
    auto after = makeObserver(log, "after", 1);
    LogRecorder quiet;
    kx::set<Difficulty>(1);
    kx::set<Difficulty>(2);
    EXPECT_THAT(log, ElementsAre("self", "after set 10 [] 1", "after set 10 [] 2"));
}

TEST(ToString, JoinsItsArgumentsWithoutSeparators) {
    EXPECT_EQ(kx::toString(), "");
    // Numbers are written as plain digits without padding, and zero is not dropped. This is the
    // same form as the index keys above.
    EXPECT_EQ(kx::toString("___", 3u), "___3");
    EXPECT_EQ(kx::toString("___", 0u), "___0");
    EXPECT_EQ(kx::toString("card-back-", 4, ".png"), "card-back-4.png");
    EXPECT_EQ(kx::toString("card-back-", 12, ".png"), "card-back-12.png");
    EXPECT_EQ(kx::toString(-9000000000LL), "-9000000000");
}

} // namespace
