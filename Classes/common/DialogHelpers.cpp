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
    if (container != nullptr) {
        stage::LayerColor* dim = stage::LayerColor::create({0, 0, 0, DimOpacity}, window.width, window.height);
        container->addChild(dim, DimLocalZOrder);
    }
    dialog->setPosition(window.width / 2, window.height / 2);
}

void DialogHelpers::playClickSound() {
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->playSoundEffect(SoundEffect::ButtonClick);
    }
}

void DialogHelpers::trackScreen(const std::string& screenName) {
    ServiceLocator::getAnalytics()->trackScreen(screenName);
}

} // namespace dravlon
