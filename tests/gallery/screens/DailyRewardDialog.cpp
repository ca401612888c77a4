/*
 * Draws the daily reward dialog when a reward can be claimed and while the next one is awaited.
 * The reward manager reads the gallery's fixed `now`, and `claimed` counts the last claim back
 * from the same value, so the countdown does not depend on the time of the run.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"

#include "Classes/agents/AgentClock.h"
#include "Classes/agents/DailyRewardManager.h"
#include "Classes/components/StoredData.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

class DailyRewardGallery : public Gallery {
protected:
    DailyRewardGallery() { DailyRewardManager::getInstance().setClock([this] { return now; }); }
    // The clock set above holds this fixture's `this`, and the shared manager outlives the
    // fixture, so the clock must be replaced here.
    ~DailyRewardGallery() override { DailyRewardManager::getInstance().setClock(systemSeconds); }

    // After `claims` claims, the last one `secondsAgo`.
    Open claimed(int claims, long long secondsAgo) {
        return [this, claims, secondsAgo] {
            kx::set<data::DailyRewardFirstClaim>(false);
            kx::set<data::DailyRewardClaims>(claims);
            kx::set<data::DailyRewardLastClaim>(now - secondsAgo);
            return showDialog(DailyRewardDialog::openNode());
        };
    }
};

TEST_F(DailyRewardGallery, DailyRewardDialog) {
    shoot("daily-reward", "claimable", claimed(1, DailyRewardDialog::SecondsBetweenClaims));
    expectDialogLook("receive");
    // 12307 seconds after the last claim.
    shoot("daily-reward", "counting-down", claimed(2, 3 * 3600 + 25 * 60 + 7));
}

} // namespace
} // namespace dravlon
