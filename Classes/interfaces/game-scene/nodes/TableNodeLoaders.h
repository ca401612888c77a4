#pragma once

#include "engine/thirteen/PointMode.h"

namespace dravlon {

class DialogLoaderLibrary;

// Registers the table's own node classes under the type names of the game scene's layouts:
// "UserPlayer", "BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer" (computer seats 0 to
// 3), "PlayCardContainer", "CardSprite", "CardSpriteCollection", "AvatarSprite", "PointsLabel",
// "FinishingAnimation", "RankingBoard" and "RankingRow"; the seats are made for the match's
// point mode. With them the library's button, text, widget, extended-button and multilingual
// loaders, which the seats' layouts use.
void addTableNodeLoaders(DialogLoaderLibrary& library, engine::thirteen::PointMode mode);

} // namespace dravlon
