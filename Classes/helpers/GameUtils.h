#pragma once

#include <string>

#include "Classes/helpers/VipInfo.h"
#include "platform/stage/Color3B.h"

namespace dravlon {

// The VIP tables and the finishing ranks as the table and the menus show them.
class GameUtils {
public:
    static VipInfo getVipInfo(int stars);
    // "VIP 1" to "VIP 10" for the indexes 0..9 in the current language, else the empty text.
    static std::string getNameVipText(int index);
    // The colour of a VIP index 0..15, white for any other.
    static stage::Color3B getColorVipText(int index);
    static std::string getSpriteRankFileName(int rank);
    static int getStarsFromRank(int rank);
};

}  // namespace dravlon
