/*
 * Pictures the VIP levels dialog, then the level layer for a rise and for a loss. The stars are
 * stored before the layer opens, and setIsLevelUp then picks which of the two it shows.
 */
#include "Classes/common/VipInfoDialog.h"
#include "Classes/common/VipLevelUpLayer.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, VipDialogs) {
    shoot("vip-info", "levels", [] { return showDialog(VipInfoDialog::openNode()); });
    shoot("vip-level-up", "reached-vip-5", [] {
        // 17 stars go with level 5 in the picture's name, as 2 stars go with level 1 below.
        kx::set<data::VipStars>(17);
        VipLevelUpLayer* layer = VipLevelUpLayer::openNode();
        return showDialog(layer != nullptr ? layer->setIsLevelUp(true) : nullptr);
    });
    shoot("vip-level-up", "lost-to-vip-1", [] {
        kx::set<data::VipStars>(2);
        VipLevelUpLayer* layer = VipLevelUpLayer::openNode();
        return showDialog(layer != nullptr ? layer->setIsLevelUp(false) : nullptr);
    });
}

} // namespace
} // namespace dravlon
