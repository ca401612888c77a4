#pragma once

#include <functional>

#include "Classes/agents/AgentClock.h"

namespace dravlon {

// Decides when the daily reward may be offered: before the first claim of a series, and a day
// after the last claim. The daily-reward dialog records the claims.
class DailyRewardManager {
public:
    static constexpr long long SecondsBetweenClaims = 86400;

    static DailyRewardManager& getInstance();

    bool canShow() const;
    // Opens the daily-reward dialog when it may be shown.
    void tryShow();

    // How the dialog opens, at the top level of the dialog stack.
    void setDialogOpener(std::function<void()> opener) { openDialog_ = std::move(opener); }
    void setClock(AgentClock clock) { clock_ = std::move(clock); }

private:
    DailyRewardManager() = default;

    std::function<void()> openDialog_;
    AgentClock clock_ = systemSeconds;
};

} // namespace dravlon
