#include "Classes/agents/DailyRewardManager.h"

#include "Classes/components/StoredData.h"

namespace dravlon {

DailyRewardManager& DailyRewardManager::getInstance() {
    static DailyRewardManager manager;
    return manager;
}

bool DailyRewardManager::canShow() {
    // The stored last-claim time of a player who has never claimed is only its default.
    if (kx::get<data::DailyRewardFirstClaim>() || kx::get<data::DailyRewardClaims>() <= 0) {
        return true;
    }
    return secondsSinceLastClaim() >= SecondsBetweenClaims;
}

long long DailyRewardManager::secondsSinceLastClaim() {
    const long long now = clock_();
    const long long since = now - kx::get<data::DailyRewardLastClaim>();
    if (since < 0) {
        kx::set<data::DailyRewardLastClaim>(now);
        return 0;
    }
    return since;
}

void DailyRewardManager::tryShow() {
    if (canShow() && openDialog_) {
        openDialog_();
    }
}

} // namespace dravlon
