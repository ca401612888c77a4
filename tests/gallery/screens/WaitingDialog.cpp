/*
 * Pictures the waiting dialog, which is made with create and not openNode.
 */
#include "Classes/common/WaitingDialog.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, WaitingDialog) {
    shoot("waiting", "turning", [] { return showDialog(WaitingDialog::create()); }, 0.5f);
}

} // namespace
} // namespace dravlon
