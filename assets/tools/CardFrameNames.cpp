#include "assets/tools/CardFrameNames.h"

#include <array>

namespace assets {

std::string cardFacePrefix(int style) {
    static const std::array<std::string, kCardFaceStyles> prefixes{"big-icon-", "classic-icon-"};
    return prefixes.at(static_cast<std::size_t>(style));
}

std::string rankText(int rankOrder) {
    static const std::array<std::string, 13> texts{"3", "4", "5", "6", "7", "8", "9",
                                                   "10", "J", "Q", "K", "A", "2"};
    return texts.at(static_cast<std::size_t>(rankOrder));
}

std::string cardFaceFrameName(int style, int code) {
    return cardFacePrefix(style) + rankText(code / 4) + "-" + std::to_string(4 - code % 4) + ".png";
}

std::string cardBackFrameName(int back) { return "card-back-" + std::to_string(back) + ".png"; }

std::vector<std::string> cardFaceFrameNames() {
    std::vector<std::string> names;
    for (int style = 0; style < kCardFaceStyles; ++style) {
        for (int code = 0; code < 52; ++code) {
            names.push_back(cardFaceFrameName(style, code));
        }
    }
    return names;
}

std::vector<std::string> cardBackFrameNames() {
    std::vector<std::string> names;
    for (int back = 0; back < kCardBacks; ++back) {
        names.push_back(cardBackFrameName(back));
    }
    return names;
}

}  // namespace assets
