/*
 * Opens the rating dialog, pictures it and then checks its look by the "rate" button.
 */
#include "Classes/interfaces/home-scene/layer/AppRateDialog.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, RatingDialog) {
    shoot("rating", "asked", [] { return showDialog(AppRateDialog::openNode()); });
    expectDialogLook("rate");
}

} // namespace
} // namespace dravlon
