/*
 * Dims the screen behind dialogs and panels, and gives them a shared click sound and screen
 * tracking. Dialogs register `dimAndCentre` through `dimWhenShown`; other panels pair
 * `placeDimLayerBehind` with `dropDimLayerOnExit`, both working on a layer reference that the
 * caller keeps. The helpers hold no state themselves.
 */
#include "Classes/common/DialogHelpers.h"

#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/stage/Director.h"
#include "platform/stage/gl/LayerColor.h"

namespace dravlon {

void DialogHelpers::dimWhenShown(kx::dialog::Dialog* dialog) {
    dialog->addDialogWillShowCallback(&DialogHelpers::dimAndCentre, 0);
}

void DialogHelpers::dimAndCentre(kx::dialog::Dialog* dialog) {
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    stage::Node* container = dialog->getContainer();
    // Without a container only the dimming is left out; the dialog is still centred.
    if (container != nullptr) {
        stage::LayerColor* dim = stage::LayerColor::create({0, 0, 0, DimOpacity}, window.width, window.height);
        container->addChild(dim, DimLocalZOrder);
    }
    dialog->setPosition(window.width / 2, window.height / 2);
}

void DialogHelpers::placeDimLayerBehind(stage::Node* panel, stage::RefPtr<stage::LayerColor>& layer) {
    stage::Node* parent = panel->getParent();
    // Clearing the reference here makes the next test build a new layer. With an unchanged parent
    // neither test acts, so repeated calls add no second layer.
    if (layer && layer->getParent() != parent) {
        layer->removeFromParent();
        layer.reset();
    }
    if (parent != nullptr && !layer) {
        const stage::Size window = stage::Director::getInstance()->getWinSize();
        layer = stage::LayerColor::create({0, 0, 0, DimOpacity}, window.width, window.height);
        // The parent may be moved or scaled, so the window's corner is converted into its
        // coordinates.
        layer->setPosition(parent->convertToNodeSpace(stage::Vec2(0, 0)));
        parent->addChild(layer.get(), panel->getLocalZOrder() - 1);
    }
}

void DialogHelpers::dropDimLayerOnExit(stage::Node* panel, stage::RefPtr<stage::LayerColor>& layer) {
    if (layer && panel->getParent() != nullptr && panel->getParent()->isRunning()) {
        layer->removeFromParent();
        layer.reset();
    }
}

void DialogHelpers::playClickSound() {
    // Without an audio service the click is silently skipped.
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->playSoundEffect(SoundEffect::ButtonClick);
    }
}

void DialogHelpers::trackScreen(const std::string& screenName) {
    ServiceLocator::getAnalytics()->trackScreen(screenName);
}

} // namespace dravlon
