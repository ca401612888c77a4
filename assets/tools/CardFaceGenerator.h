#pragma once

#include <map>
#include <string>
#include <vector>

namespace assets {

// Fills the card templates of one folder (big-icon.svg, classic-icon.svg,
// back.svg, the shared suits.svg and the nine designs of backs.txt) for every
// face and back. The result maps each picture's file name (the frame name with
// ".svg" in place of ".png") to its SVG text.
class CardFaceGenerator {
public:
    explicit CardFaceGenerator(const std::string& templateFolder);  // throws std::runtime_error

    std::map<std::string, std::string> generate() const;

private:
    std::string face(int style, int code) const;
    std::string back(int back) const;

    std::map<std::string, std::string> files_;
    std::vector<std::map<std::string, std::string>> backDesigns_;
};

}  // namespace assets
