/*
 * Stores 300 as the money before the dialog opens, then pictures it with a check on its texts and
 * its look.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"

#include "Classes/components/StoredData.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, MoneyDialog) {
    shoot("out-of-chips", "offer", [] {
        kx::set<data::Money>(300, 0u);
        return showDialog(MoneyDialog::openNode());
    }, 1, expectRoomForEveryText);
    expectDialogLook("play", "panel");
}

} // namespace
} // namespace dravlon
