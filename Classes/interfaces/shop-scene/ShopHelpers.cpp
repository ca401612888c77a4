/*
 * Gives the shop's classes one way to show a message and to decorate an icon.
 */
#include "Classes/interfaces/shop-scene/ShopHelpers.h"

#include "Classes/common/InfoDialog.h"
#include "libraries/kx-library/KXParticles.h"

namespace dravlon {

void ShopHelpers::showMessage(const std::string& key, const std::vector<std::string>& arguments) {
    InfoDialog::showMessage(key, arguments, {{"info_dialog_ok", nullptr}});
}

void ShopHelpers::addSparkle(stage::Node* icon) {
    if (icon == nullptr) {
        return;
    }
    // Finds old sparkles by the name set below. They go before the new one is made, so a failed
    // creation leaves the icon bare.
    while (stage::Node* old = icon->getChildByName(SparkleName)) {
        old->removeFromParent();
    }
    stage::ParticleSystemQuad* sparkle = kx::createParticle(SparkleFile, SparkleFrame);
    if (sparkle == nullptr) {
        return;
    }
    sparkle->setName(SparkleName);
    sparkle->setVisible(true);
    sparkle->setScale(SparkleScale);
    sparkle->setSourcePosition({0, 0});
    icon->addChild(sparkle);
    // Fractions of the icon's size: (50, 10) on an icon 100 by 100.
    sparkle->setPositionNormalized({0.5f, 0.1f});
}

} // namespace dravlon
