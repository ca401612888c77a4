/*
 * Pictures the statistics dialog twice, first with nothing stored by the test and then with four
 * counters set before it opens, from the one-digit 7 to the four-digit 1234.
 */
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.h"

#include "Classes/components/StoredData.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, StatisticsDialog) {
    shoot("statistics", "new-player", [] { return showDialog(StatisticsDialog::openNode()); });
    expectDialogLook("", "panel");
    shoot("statistics", "seasoned-player", [] {
        kx::set<data::Wins>(1234u);
        kx::set<data::Losses>(987u);
        kx::set<data::ChoppedTwos>(56u);
        kx::set<data::InstantWins>(7u);
        return showDialog(StatisticsDialog::openNode());
    });
}

} // namespace
} // namespace dravlon
