/*
 * Draws the finishing badge once for each of five rankings, in a column. Every badge is read anew
 * from the same layout, given its ranking, placed and added to a common node, which joins the
 * scene after the loop.
 */
#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"
#include "engine/thirteen/InstantWin.h"
#include "engine/thirteen/PlayerRanking.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The badges of every place, one above the other, as the seats show them when they are out.
TEST_F(Gallery, FinishingBadges) {
    shoot("finishing-badges", "every-place", [this]() -> stage::Node* {
        using engine::thirteen::PlayerRanking;
        stage::Node* column = stage::Node::create();
        float y = 260;
        for (const PlayerRanking ranking : {PlayerRanking::First, PlayerRanking::Second, PlayerRanking::Third,
                                            PlayerRanking::Fourth, PlayerRanking::InstantWinner}) {
            FinishingAnimation* badge = DialogLoaderLibrary()
                                            .add("FinishingAnimation", DesignerLoader<FinishingAnimation>::loader())
                                            .read<FinishingAnimation>("game-scene/FinishingAnimation");
            // A single badge that cannot be read fails the whole picture.
            if (badge == nullptr) {
                return nullptr;
            }
            // The instant win is passed with every ranking, not only with `InstantWinner`, so that
            // one call serves the whole loop.
            badge->setRanking(ranking, engine::thirteen::InstantWin::DragonHead);
            badge->setPosition(240, y);
            // The five badges stand at 260, 212, 164, 116 and 68.
            y -= 48;
            column->addChild(badge);
        }
        scene()->addChild(column);
        return column;
    });
}

} // namespace
} // namespace dravlon
