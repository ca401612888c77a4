/*
 * Stands in for a seat view in tests: amounts, emotion points and point changes that the base asks
 * to show land in public vectors in call order, while the other display hooks do nothing. After
 * registerEvents, a points change from the engine goes to the inherited onPointsChanged.
 */
#pragma once

#include <vector>

#include "Classes/adapter/CardPlayer.h"
#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/StateEvents.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"

namespace dravlon::testing {

// A seat view that records what the seat base asks it to show.
class TestSeat : public CardPlayer {
public:
    explicit TestSeat(int seat, engine::thirteen::PointMode mode = engine::thirteen::PointMode::Casino,
                      bool recordEmotions = true)
        : recordEmotions_(recordEmotions) {
        setPlayerIndex(seat);
        setPointMode(mode);
    }

    // Goes straight to PlayerProtocol, past CardPlayer.
    void setProfile(const PlayerProfile& profile) override { PlayerProtocol::setProfile(profile); }
    void show() override {}
    void hide() override {}
    void setMoney(long long money) override { shownMoney.push_back(money); }
    void showEmotion(signed char point) override {
        emotionPoints.push_back(point);
        // The point is recorded in both modes; passing recordEmotions as false adds the base's own
        // display to the recording.
        if (!recordEmotions_) {
            CardPlayer::showEmotion(point);
        }
    }
    void setDebugEnabled(bool) override {}
    void registerEvents() override {
        // The listener captures this, so it must not be called once the seat is gone.
        getListeners().addListener<engine::thirteen::PointsChangedListener>(
            [this](unsigned seat, float points, float delta, const engine::thirteen::State&) {
                onPointsChanged(seat, points, delta);
            },
            0);
        setRegistered(true);
    }
    stage::Vec2 getDealingPosition() const override { return {}; }
    // Null until a test assigns emotionContainer.
    stage::Node* getEmotionContainer() const override { return emotionContainer.get(); }
    void showChangedPoints(int amount) override { shownChanges.push_back(amount); }
    void onDealingCardStarted() override {}
    void onCardDealt(unsigned, const engine::core::Card&) override {}
    void onDealingCardFinished() override {}

    std::vector<long long> shownMoney;
    std::vector<int> shownChanges;
    std::vector<int> emotionPoints;
    stage::RefPtr<stage::Node> emotionContainer;

private:
    bool recordEmotions_;
};

} // namespace dravlon::testing
