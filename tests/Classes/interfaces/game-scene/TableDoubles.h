#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Classes/adapter/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/RankingBoardProtocol.h"
#include "Classes/interfaces/game-scene/nodes/RankingRowProtocol.h"
#include "Classes/services/AnalyticsInterface.h"
#include "tests/Classes/adapter/TestSeat.h"

namespace dravlon::testing {

// A seat view that also records whether it is shown.
class ShownSeat : public TestSeat {
public:
    using TestSeat::TestSeat;
    void show() override { shown = true; }
    void hide() override { shown = false; }

    bool shown = false;
};

// The table centre without an animation: it keeps the deal and its end for the test to run.
class HeldDeck : public CardDeck {
public:
    using CardDeck::dealCards;
    // Stores the hands and first seat of each deal in call order, but only the latest callback: a
    // second deal before finish replaces the first one's.
    void dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done, float,
                   float) override {
        dealt.push_back(hands);
        firstPlayers.push_back(firstPlayer);
        pending = std::move(done);
    }
    // Ends the deal animation.
    void finish() {
        // The callback is moved out and the member cleared before the call, because the callback
        // may start another deal and store a new one, which clearing afterwards would lose. A
        // second finish without a new deal does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) {
            done();
        }
    }

    std::vector<std::array<Hand, 4>> dealt;
    std::vector<int> firstPlayers;
    std::function<void()> pending;
};

// Counts resets and flushes without touching the points, so a test sees whether each was asked for
// and the points stay as last set.
class StubRow : public RankingRowProtocol {
public:
    void registerEvents() override { registered = true; }
    bool isRegistered() const override { return registered; }
    void unregisterEvents() override { registered = false; }
    void resetPoints() override { ++resets; }
    void flushPoints() override { ++flushes; }
    float getPoints() const override { return points; }
    void setPoints(float value) override { points = value; }

    bool registered = false;
    int resets = 0;
    int flushes = 0;
    float points = 0;
};

class StubBoard : public RankingBoardProtocol {
public:
    // An index past the last row gives null, and so does a valid one until the test has put a row
    // there. The board does not own its rows.
    RankingRowProtocol* getRow(unsigned index) const override { return index < RowCount ? rows[index] : nullptr; }
    void updatePoints(const Points&, const Points&) override {}
    RankingRowProtocol* getFirstRank() const override { return nullptr; }
    void registerEvents() override { registered = true; }
    bool isRegistered() const override { return registered; }
    void unregisterEvents() override { registered = false; }

    std::array<RankingRowProtocol*, RowCount> rows{};
    bool registered = false;
};

// Keeps the match starts and ends as "action/label" and "action/label/value".
class MatchAnalytics : public AnalyticsInterface {
public:
    // Writes into the caller's list, which must outlive this object. The reference also lets the
    // const tracking methods add to it.
    explicit MatchAnalytics(std::vector<std::string>& reports) : reports_(reports) {}
    void trackScreen(const std::string& screen) const override { reports_.push_back("screen " + screen); }
    void trackEvent(const std::string&, const std::string&, const std::string&, float) const override {}
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const override {}
    void trackGameStart(const std::string& action, const std::string& label) const override {
        reports_.push_back("start " + action + "/" + label);
    }
    void trackGameEnd(const std::string& action, const std::string& label, int value) const override {
        // An action "a", a label "b" and a value of 5 are kept as "end a/b/5".
        reports_.push_back("end " + action + "/" + label + "/" + std::to_string(value));
    }

private:
    std::vector<std::string>& reports_;
};

} // namespace dravlon::testing
