/*
 * Pictures one dialog class in three states: a mandatory update, an optional one and a longer text
 * of the server's own. The shared helper sets the address and the update flag, and hands a null
 * dialog back untouched.
 */
#include "Classes/common/NotifyDialog.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

NotifyDialog* notice(bool mustUpdate) {
    NotifyDialog* dialog = NotifyDialog::openNode();
    if (dialog != nullptr) {
        dialog->setUrl("market://details?id=com.zolt.dravlon");
        dialog->setMustUpdate(mustUpdate);
    }
    return dialog;
}

TEST_F(Gallery, NoticeDialog) {
    shoot("notice", "mandatory-update", [] { return showDialog(notice(true)); });
    expectDialogLook("try");
    shoot("notice", "optional-update", [] { return showDialog(notice(false)); });
    shoot("notice", "server-text", [] {
        NotifyDialog* dialog = notice(false);
        if (dialog != nullptr) {
            // Accented Vietnamese and plain English stand in one text, so one picture shows both.
            dialog->setDescrition("Giải đấu cuối tuần bắt đầu lúc 20:00 thứ Bảy. Weekend tournament at 20:00 on Saturday.");
        }
        return showDialog(dialog);
    });
}

} // namespace
} // namespace dravlon
