/*
 * Draws the score goal dialog twice, the second time with 46 stars stored before it opens.
 */
#include "Classes/interfaces/home-scene/layer/ChooseScoreDialog.h"

#include "Classes/components/StoredData.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, ChooseScoreDialog) {
    shoot("score-goals", "new-player", [] { return showDialog(ChooseScoreDialog::openNode()); }, 1,
          expectRoomForEveryText);
    // Looks at the screen drawn last, so it must stand before the next shot.
    expectDialogLook("", "panel");
    shoot("score-goals", "vip-10", [] {
        kx::set<data::VipStars>(46);
        return showDialog(ChooseScoreDialog::openNode());
    }, 1, expectRoomForEveryText);
}

} // namespace
} // namespace dravlon
