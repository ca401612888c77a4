#include "Classes/agents/DailyRewardManager.h"

#include "Classes/agents/StoredData.h"

namespace dravlon {

DailyRewardManager& DailyRewardManager::getInstance() {
    static DailyRewardManager manager;
    return manager;
}

bool DailyRewardManager::canShow() const {
    if (kx::get<stored::DailyRewardFirstClaim>()) {
        return true;
    }
    const long long sinceLastClaim = clock_() - kx::get<stored::DailyRewardLastClaim>();
    // A last claim in the future comes from a clock that was set back; it must not lock the
    // reward out until then.
    return sinceLastClaim >= SecondsBetweenClaims || sinceLastClaim < 0;
}

void DailyRewardManager::tryShow() {
    if (canShow() && openDialog_) {
        openDialog_();
    }
}

} // namespace dravlon
