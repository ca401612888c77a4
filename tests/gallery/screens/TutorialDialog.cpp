/*
 * Pictures the tutorial dialog once for each tab, seeding the samples with the same number before
 * every opening.
 */
#include "Classes/common/TutorialDialog.h"

#include "Classes/common/TutorialSamples.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, TutorialDialog) {
    // Names in tab order: the loop uses the tab number as the index, so a new tab needs a name
    // here too.
    const char* states[] = {"general", "sets", "bombs", "instant-wins"};
    for (unsigned tab = 0; tab < TutorialDialog::TabCount; ++tab) {
        shoot("tutorial", states[tab], [tab] {
            TutorialSamples::seed(3);
            TutorialDialog* dialog = TutorialDialog::openNode();
            if (dialog != nullptr) {
                dialog->switchTab(static_cast<TutorialDialog::Tab>(tab));
            }
            return showDialog(dialog);
        });
    }
}

} // namespace
} // namespace dravlon
