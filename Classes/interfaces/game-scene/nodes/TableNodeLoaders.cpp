/*
 * Fills a loader library with the node types of the game table, so that a type name in a layout
 * leads to the class built for it. Shared widget loaders come first, then the seats with the
 * match's point mode, then the parts that need no arguments. The library must be filled before a
 * layout that uses these names is read.
 */
#include "Classes/interfaces/game-scene/nodes/TableNodeLoaders.h"

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.h"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"
#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"

namespace dravlon {

void addTableNodeLoaders(DialogLoaderLibrary& library, engine::thirteen::PointMode mode) {
    library.addButton().addText().addWidget().addButtonEx().addMultilingualLabel().addMultilingualButton();
    // The mode is bound into the loader here, so a match in another mode needs its seat loaders
    // registered anew.
    library.add("UserPlayer", DesignerLoader<UserPlayer>::loader(mode));
    const char* const seats[] = {"BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer"};
    // The index picks the name and is also the seat number, so the order of the array matters:
    // index 1 registers RightPlayer as seat 1.
    for (unsigned seat = 0; seat < 4; ++seat) {
        library.add(seats[seat], DesignerLoader<AiPlayer>::loader(seat, mode));
    }
    library.add("PlayCardContainer", DesignerLoader<PlayCardContainer>::loader())
        .add("CardSprite", DesignerLoader<CardSprite>::loader())
        .add("CardSpriteCollection", DesignerLoader<CardSpriteCollection>::loader())
        .add("AvatarSprite", DesignerLoader<AvatarSprite>::loader())
        .add("PointsLabel", DesignerLoader<PointsLabel>::loader())
        .add("FinishingAnimation", DesignerLoader<FinishingAnimation>::loader())
        .add("RankingBoard", DesignerLoader<RankingBoard>::loader())
        .add("RankingRow", DesignerLoader<RankingRow>::loader());
}

} // namespace dravlon
