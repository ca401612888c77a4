#pragma once

namespace dravlon {

// The sound effects of the game; 0 is the click of nearly every button.
enum class SoundEffect : int {
    ButtonClick = 0,
    DealCard = 1,
    Win = 2,
    Lose = 3,
    Pass = 4,
    YourTurn = 5,
    Silent = 6,
    TauntDie = 7,
    TauntGiveUp = 8,
    PairOfTwos = 9,
    SingleTwo = 10,
    FourOfAKind = 11,
    TauntTough = 12,
    TauntIsItYou = 13,
    TooSlow = 14,
    HurryUp = 15,
    TauntTryMe = 16,
    CardsDown = 17,
    CardsDownHard = 18,
    CardsDownSoft = 19,
    Stop = 20,
    CardPlaced1 = 21,
    CardPlaced2 = 22,
};

} // namespace dravlon
