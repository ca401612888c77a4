/*
 * Draws the ending layer for five pairs of stored stars and final rank, with the room around the
 * texts checked in each. `showRank` prepares every pair: stars first, then the layer, then its
 * rank.
 */
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/EndingScoreLayer.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The layer for a final rank over the stars held before it.
class EndingScoreGallery : public Gallery {
protected:
    static stage::Node* showRank(int stars, int rank) {
        kx::set<data::VipStars>(stars);
        EndingScoreLayer* layer = EndingScoreLayer::openNode();
        // `setFinalRank` gives the node to show, and a layer that did not open stays null. Ranks
        // count from 0, so 0 is the first place and 3 the last.
        return showDialog(layer != nullptr ? layer->setFinalRank(rank) : nullptr);
    }
};

TEST_F(EndingScoreGallery, EndingScoreLayer) {
    shoot("ending-score", "first-two-stars", [] { return showRank(15, 0); }, 1, expectRoomForEveryText);
    expectDialogLook("continue", "panel");
    shoot("ending-score", "second-one-star", [] { return showRank(3, 1); }, 1, expectRoomForEveryText);
    shoot("ending-score", "third-no-star", [] { return showRank(0, 2); }, 1, expectRoomForEveryText);
    shoot("ending-score", "last-star-lost", [] { return showRank(22, 3); }, 1, expectRoomForEveryText);
    shoot("ending-score", "highest-level", [] { return showRank(60, 0); }, 1, expectRoomForEveryText);
}

} // namespace
} // namespace dravlon
