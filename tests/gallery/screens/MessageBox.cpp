/*
 * Pictures the same dialog class with one button and with two. Text and buttons are set before
 * showDialog gets the box; a null box skips that setup and is passed on as it is.
 */
#include "Classes/common/InfoDialog.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, MessageBox) {
    shoot("message-box", "one-button", [] {
        InfoDialog* box = InfoDialog::openNode();
        if (box != nullptr) {
            // The null callback will do, since no button is pressed here.
            box->setContent("info_dialog_no_ads")->addButton("info_dialog_ok", nullptr);
        }
        return showDialog(box);
    });
    expectDialogLook("left");
    shoot("message-box", "two-buttons", [] {
        InfoDialog* box = InfoDialog::openNode();
        if (box != nullptr) {
            box->setContent("info_dialog_ask_for_resume")
                ->addButton("info_dialog_yes", nullptr)
                ->addButton("info_dialog_no", nullptr);
        }
        return showDialog(box);
    });
}

} // namespace
} // namespace dravlon
