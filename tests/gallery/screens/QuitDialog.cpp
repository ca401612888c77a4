/*
 * Opens the exit dialog, pictures it and then checks its look by the "yes" button.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, QuitDialog) {
    shoot("quit", "asked", [] { return showDialog(ExitDialog::openNode()); });
    expectDialogLook("yes");
}

} // namespace
} // namespace dravlon
