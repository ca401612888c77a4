#pragma once

#include <cstdint>
#include <string>

#include "libraries/kx-library/KXDialog.h"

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

    // Opens a dialog from its designer file and shows it at the top level. A missing or broken
    // file gives null and shows nothing (the reader has logged why).
    template <typename T>
    static T* showAtTopLevel() {
        T* dialog = T::openNode();
        if (dialog != nullptr) {
            dialog->show(kx::dialog::Dialog::TopLevel);
        }
        return dialog;
    }

    DialogHelpers() = delete;
};

} // namespace dravlon
