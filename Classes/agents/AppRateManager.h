#pragma once

#include <functional>

#include "Classes/agents/AgentClock.h"
#include "Classes/agents/AppRate.h"

namespace dravlon {

// Decides when to ask for a rating and records the answer. A new installed version asks again:
// from its third start, a day after its first; two days after "remind later"; never after a
// rating or a refusal.
class AppRateManager {
public:
    static constexpr unsigned LaunchesBeforeAsking = 2;
    static constexpr long long SecondsBeforeFirstAsk = 86400;
    static constexpr long long SecondsAfterRemindLater = 172800;

    static AppRateManager& getInstance();

    // Once, at start-up: counts this start of the installed version.
    void initialize();
    bool canShow() const;
    // Opens the rating prompt through the opener when it may be shown; without an opener it
    // opens nothing.
    void tryShow();
    void setRate(AppRate rate);
    // The store page of the app.
    void openUrl();

    // How the prompt opens. The prompt belongs to the menus, above this component, so this is
    // where they wire it: an opener that makes it with `AppRateDialog::openNode` and shows it at
    // `kx::dialog::Dialog::TopLevel`. Null (the default) opens nothing.
    // `PromptDialogs::installOpeners` (Classes/interfaces/home-scene/layer) installs it.
    void setDialogOpener(std::function<void()> opener) { openDialog_ = std::move(opener); }
    void setClock(AgentClock clock) { clock_ = std::move(clock); }
    // Forgets `initialize` (tests start a new run).
    void reset() { initialized_ = false; }

private:
    AppRateManager() = default;

    bool initialized_ = false;
    std::function<void()> openDialog_;
    AgentClock clock_ = systemSeconds;
};

} // namespace dravlon
