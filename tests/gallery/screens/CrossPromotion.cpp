/*
 * Draws the cross promotion panel closed and then open, both from one opener with a flag, and
 * checks the look of the open one.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, CrossPromotion) {
    const auto enter = [this](bool open) {
        return [this, open]() -> stage::Node* {
            CrossPromotionLayer* panel = CrossPromotionLayer::openNode();
            if (panel == nullptr) {
                return nullptr;
            }
            scene()->addChild(panel, 5);
            if (open) {
                // Steps only after the panel has joined the scene, so that it has run there before
                // the press.
                kit().step(2);
                panel->onActiveButtonPressed();
            }
            return panel;
        };
    };
    shoot("cross-promotion", "closed", enter(false));
    shoot("cross-promotion", "open", enter(true));
    expectDialogLook();
}

} // namespace
} // namespace dravlon
