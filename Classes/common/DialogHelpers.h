#pragma once

#include <cstdint>
#include <string>

namespace kx::dialog {
class Dialog;
}

namespace dravlon {

// The steps that every dialog of the app shares.
class DialogHelpers {
public:
    static constexpr std::uint8_t DimOpacity = 100;
    static constexpr int DimLocalZOrder = -1;

    // Registers, at priority 0, the will-show step of a dialog that dims the screen: each time it
    // is about to show, a black layer of the window's size goes behind it into its container and
    // the dialog moves to the centre of the window.
    static void dimWhenShown(kx::dialog::Dialog* dialog);
    static void dimAndCentre(kx::dialog::Dialog* dialog);
    // The click of a button, when the audio service is there.
    static void playClickSound();
    static void trackScreen(const std::string& screenName);

    DialogHelpers() = delete;
};

} // namespace dravlon
