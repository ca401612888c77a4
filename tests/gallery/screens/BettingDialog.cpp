/*
 * Draws the betting dialog as it opens and then after a press on room 1 and on room 4, each with
 * its own amount of chips. `open` makes the opener for a pair of chips and room.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"

#include "Classes/components/StoredData.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, BettingDialog) {
    const auto open = [](long long chips, unsigned room) {
        return [chips, room]() -> stage::Node* {
            // Stored before the dialog is built, so that it opens with these chips in place.
            kx::set<data::Money>(chips, 0u);
            BettingDialog* dialog = BettingDialog::openNode(false);
            // Room 0 means no press.
            if (dialog != nullptr && room > 0) {
                dialog->onRoomButtonPressed(room);
            }
            return showDialog(dialog);
        };
    };
    shoot("betting", "rooms", open(50000, 0), 1, expectRoomForEveryText);
    expectDialogLook("", "panel");
    shoot("betting", "amateur-tables", open(5000, 1), 1, expectRoomForEveryText);
    shoot("betting", "billionaire-tables", open(3000000, 4), 1, expectRoomForEveryText);
}

} // namespace
} // namespace dravlon
