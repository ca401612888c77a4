/*
 * Pictures the settings dialog with nothing set by the test and then with seven stored choices,
 * and the background chooser with one. The choices are stored inside the closure, ahead of
 * openNode, so that they are in place when the dialog is built.
 */
#include "Classes/interfaces/settings-scene/SettingsDialog.h"

#include "Classes/components/StoredData.h"
#include "Classes/interfaces/settings-scene/BackgroundChooserDialog.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, SettingsDialog) {
    shoot("settings", "new-player", [] { return showDialog(SettingsDialog::openNode()); }, 1,
          expectRoomForEveryText);
    expectDialogLook("", "panel");
    shoot("settings", "chosen", [] {
        kx::set<data::Avatar>(3u);
        kx::set<data::Background>(1u);
        kx::set<data::CardBackStyle>(5u);
        kx::set<data::CardFrontStyle>(1u);
        kx::set<data::ShowRemainingCards>(true);
        kx::set<data::SoundEffectsEnabled>(true);
        kx::set<data::Difficulty>(5u);
        return showDialog(SettingsDialog::openNode());
    }, 1, expectRoomForEveryText);
}

TEST_F(Gallery, BackgroundChooserDialog) {
    shoot("background-chooser", "third-chosen", [] {
        // The stored number counts from zero: 2 is the third background, as the picture's name
        // says.
        kx::set<data::Background>(2u);
        return showDialog(BackgroundChooserDialog::openNode());
    }, 1, expectRoomForEveryText);
    expectDialogLook("", "panel");
}

} // namespace
} // namespace dravlon
