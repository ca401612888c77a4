#include "Classes/interfaces/home-scene/layer/PromptDialogs.h"

#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/DailyRewardManager.h"
#include "Classes/interfaces/home-scene/layer/AppRateDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"

namespace dravlon {

namespace {

// A missing or broken designer file gives no dialog; the reader has logged why.
template <typename T>
void openAtTopLevel() {
    if (T* dialog = T::openNode()) {
        dialog->show(kx::dialog::Dialog::TopLevel);
    }
}

} // namespace

void PromptDialogs::installOpeners() {
    DailyRewardManager::getInstance().setDialogOpener(&openAtTopLevel<DailyRewardDialog>);
    AppRateManager::getInstance().setDialogOpener(&openAtTopLevel<AppRateDialog>);
}

} // namespace dravlon
