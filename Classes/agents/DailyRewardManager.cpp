#include "Classes/agents/DailyRewardManager.h"

#include "Classes/components/StoredData.h"

namespace dravlon {

DailyRewardManager& DailyRewardManager::getInstance() {
    static DailyRewardManager manager;
    return manager;
}

bool DailyRewardManager::canShow() const {
    if (kx::get<data::DailyRewardFirstClaim>()) {
        return true;
    }
    const long long sinceLastClaim = clock_() - kx::get<data::DailyRewardLastClaim>();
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
