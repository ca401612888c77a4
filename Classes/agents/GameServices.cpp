/*
 * Opens the leaderboards of the game-services plug-in and submits values to them. The singleton
 * holds no state, so whether the user is signed in is asked of the plug-in at each request. When
 * signed out, a request to show a board starts a sign-in and opens nothing, while a submitted
 * value is dropped, not queued. Values are narrowed to int before they go to the plug-in.
 */
#include "Classes/agents/GameServices.h"

#include <jni.h>

#include <cmath>
#include <limits>

#include "Classes/agents/AgentSettings.h"
#include "Classes/components/StoredData.h"
#include "platform/gameservices/GameServicesPlugin.h"

namespace dravlon {
namespace {

using Plugin = stage::gameservices::GameServicesPlugin;

int clampedScore(float score) {
    // The bounds are doubles because double holds each int exactly; as a float the upper one would
    // round up to 2147483648.
    constexpr double highest = std::numeric_limits<int>::max();
    constexpr double lowest = std::numeric_limits<int>::min();
    const double value = score;
    // NaN would fail both range tests below and reach the cast, whose result is then undefined. In
    // range, 1234.9 gives 1234.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= highest) {
        return std::numeric_limits<int>::max();
    }
    if (value <= lowest) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

int clampedMoney(long long money) {
    if (money <= 0) {
        return 0;
    }
    // Compared as long long, before narrowing: 3000000000 gives 2147483647.
    if (money >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(money);
}

void showBoardOrSignIn(const char* board) {
    if (Plugin::isSignedIn()) {
        Plugin::showLeaderboard(board);
    } else {
        Plugin::signin();
    }
}

} // namespace

GameServices& GameServices::getInstance() {
    static GameServices services;
    return services;
}

void GameServices::initialize() {
    if (kx::get<data::GameServicesAutoSignIn>()) {
        logIn();
    }
}

void GameServices::logIn() { Plugin::signin(); }

void GameServices::showAllLeaderboards() {
    if (Plugin::isSignedIn()) {
        Plugin::showAllLeaderboards();
    } else {
        Plugin::signin();
    }
}

void GameServices::showVipLeaderboard() { showBoardOrSignIn(AgentSettings::vipLeaderboard); }

void GameServices::showMoneyLeaderboard() { showBoardOrSignIn(AgentSettings::moneyLeaderboard); }

void GameServices::submitScore(float score) {
    if (Plugin::isSignedIn()) {
        Plugin::submitScore(AgentSettings::vipLeaderboard, clampedScore(score));
    }
}

void GameServices::submitMoney(long long money) {
    if (Plugin::isSignedIn()) {
        Plugin::submitScore(AgentSettings::moneyLeaderboard, clampedMoney(money));
    }
}

} // namespace dravlon

// The host's activity starts the game-services plug-in once.
extern "C" JNIEXPORT void JNICALL Java_com_zolt_dravlon_AppActivity_initializeSdkboxPlay(JNIEnv*, jclass) {
    stage::gameservices::GameServicesPlugin::init();
}
