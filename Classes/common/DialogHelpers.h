#pragma once

#include <cstdint>
#include <string>

#include "libraries/kx-library/KXDialog.h"
#include "platform/stage/RefPtr.h"

namespace stage {
class LayerColor;
class Node;
} // namespace stage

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

    // The black layer of the window's size at `DimOpacity` that dims a panel's parent beneath the
    // panel (a menu, a sliding panel that is not a dialog), at the panel's local z-order minus 1:
    // made once for the parent and kept in `layer`, made anew when the panel has another parent.
    static void placeDimLayerBehind(stage::Node* panel, stage::RefPtr<stage::LayerColor>& layer);
    // For the panel's exit: leaving alone, it takes its layer along, so that entering again makes
    // one; when its parent leaves too, the layer stays there (removing it while the parent walks
    // its children would free it under that walk) and serves again.
    static void dropDimLayerOnExit(stage::Node* panel, stage::RefPtr<stage::LayerColor>& layer);

    DialogHelpers() = delete;
};

} // namespace dravlon
