/*
 * Registers one callback with each of the two managers. The lambdas capture nothing, so they stay
 * valid after this call returns, and a dialog is requested only when a manager runs its opener.
 */
#include "Classes/interfaces/home-scene/layer/PromptDialogs.h"

#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/DailyRewardManager.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/interfaces/home-scene/layer/AppRateDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"

namespace dravlon {

void PromptDialogs::installOpeners() {
    DailyRewardManager::getInstance().setDialogOpener([] { DialogHelpers::showAtTopLevel<DailyRewardDialog>(); });
    AppRateManager::getInstance().setDialogOpener([] { DialogHelpers::showAtTopLevel<AppRateDialog>(); });
}

} // namespace dravlon
