#pragma once

#include <functional>

#include "Classes/agents/AgentClock.h"

namespace dravlon {

// Decides when the daily reward may be offered: before the first claim of a series, to a player
// who has never claimed, and a day after the last claim. The daily-reward dialog records the
// claims.
class DailyRewardManager {
public:
    static constexpr long long SecondsBetweenClaims = 86400;

    static DailyRewardManager& getInstance();

    bool canShow();
    // Seconds since the stored last claim. A last claim in the future (a clock turned back, or a
    // claim made while it was set forward) counts as a claim made now and is stored so: the
    // wait is then a day at most, and turning the clock forward and back pays nothing more.
    long long secondsSinceLastClaim();
    // Opens the daily-reward dialog through the opener when it may be shown; without an opener
    // it opens nothing.
    void tryShow();

    // How the dialog opens. The dialog belongs to the menus, above this component, so this is
    // where they wire it: an opener that makes it with `DailyRewardDialog::openNode` and shows it
    // at `kx::dialog::Dialog::TopLevel`. Null (the default) opens nothing.
    // `PromptDialogs::installOpeners` (Classes/interfaces/home-scene/layer) installs it.
    void setDialogOpener(std::function<void()> opener) { openDialog_ = std::move(opener); }
    void setClock(AgentClock clock) { clock_ = std::move(clock); }
    // The current time by this manager's clock, which the dialog's claims also read.
    long long now() const { return clock_(); }

private:
    DailyRewardManager() = default;

    std::function<void()> openDialog_;
    AgentClock clock_ = systemSeconds;
};

} // namespace dravlon
