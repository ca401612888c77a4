/*
 * Builds the SVG text of every card face and card back by filling templates with values worked out
 * from the card code. The constructor reads all templates and back designs into memory, so a
 * missing file or a wrong number of designs shows up before any picture is made. generate then
 * walks through all styles, codes and backs, and face and back each copy or compute a value map
 * and hand it to SvgTemplate. The picture names come from CardFrameNames, which keeps them in step
 * with the frames that the asset check asks for.
 */
#include "assets/tools/CardFaceGenerator.h"

#include "assets/tools/CardFrameNames.h"
#include "assets/tools/SvgTemplate.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cuts the last four characters, so the name must end in an extension of that length:
// "card-back-0.png" becomes "card-back-0.svg".
std::string svgName(const std::string& frameName) {
    return frameName.substr(0, frameName.size() - 4) + ".svg";
}

// Indexed by suit order, so the sequence must match the card model. The entries are also the ids
// that pip refers to with "#", so the suit symbols in the SVG need the same names.
const std::array<const char*, 4> kSuitSymbols{"spade", "club", "diamond", "heart"};

// Relies on the order above: 0 and 1 are the black suits, 2 and 3 the red ones.
bool isRed(int suit) { return suit >= 2; }

std::string fmt(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// One suit symbol of the given size centred at (cx, cy); turned upside down in
// the lower half of a classic face, as printed cards do.
std::string pip(int suit, double cx, double cy, double size, bool upsideDown) {
    // A use element is placed by its top left corner, hence the half size taken off: centre (30,
    // 42) with size 30 gives x 15.00 and y 27.00.
    std::string use = "<use xlink:href=\"#" + std::string(kSuitSymbols[suit]) + "\" x=\"" + fmt(cx - size / 2) +
                      "\" y=\"" + fmt(cy - size / 2) + "\" width=\"" + fmt(size) + "\" height=\"" + fmt(size) + "\"";
    // The turn is about the pip's own centre, so the symbol stays in its place.
    if (upsideDown) use += " transform=\"rotate(180 " + fmt(cx) + " " + fmt(cy) + ")\"";
    return use + "/>";
}

// Pip positions of the number cards on the classic face, as (column, row):
// column -1 left, 0 middle, 1 right; row 0 top to 1 bottom.
std::vector<std::pair<int, double>> pipLayout(int count) {
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    switch (count) {
        case 2: return {{0, 0}, {0, 1}};
        case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
        case 4: return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 5: return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
        case 6: return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
        case 7: return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
        case 8: return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
        case 9:
            return {{-1, 0}, {1, 0}, {-1, third}, {1, third}, {0, 0.5}, {-1, twoThirds}, {1, twoThirds}, {-1, 1}, {1, 1}};
        case 10:
            return {{-1, 0}, {1, 0},         {0, 1.0 / 6},    {-1, third}, {1, third},
                    {-1, twoThirds}, {1, twoThirds}, {0, 5.0 / 6}, {-1, 1},     {1, 1}};
        // Other counts have no pips. The Ace and the court cards return from classicCentre before
        // they get here.
        default: return {};
    }
}

// The middle of a classic face: pips for Two to Ten, one large pip for the
// Ace, a framed letter for the court cards.
std::string classicCentre(int rankOrder, int suit) {
    std::string rank = rankText(rankOrder);
    std::string out;
    // The large pip is centred at (30, 42), the same middle that the court frame and the pip grid
    // below use.
    if (rank == "A") return pip(suit, 30, 42, 30, false);
    if (rank == "J" || rank == "Q" || rank == "K") {
        out += "<rect x=\"14\" y=\"13\" width=\"32\" height=\"58\" rx=\"2\" fill=\"#f3e6bd\" stroke=\"currentColor\" "
               "stroke-width=\"1.2\"/>";
        out += "<rect x=\"16.5\" y=\"15.5\" width=\"27\" height=\"53\" rx=\"1\" fill=\"none\" stroke=\"#c9a54a\" "
               "stroke-width=\"0.8\"/>";
        out += "<text x=\"30\" y=\"52\" font-family=\"DejaVu Serif\" font-weight=\"bold\" font-size=\"30\" "
               "text-anchor=\"middle\">" + rank + "</text>";
        // The two small pips lie 20 above and 20 below the middle at 42, the lower one turned, so
        // the card reads alike from both ends.
        out += pip(suit, 30, 22, 9, false) + pip(suit, 30, 62, 9, true);
        return out;
    }
    // Only "2" to "10" may arrive here; std::stoi throws on a rank text that does not start with a
    // number.
    int count = rank == "10" ? 10 : std::stoi(rank);
    for (auto [column, row] : pipLayout(count)) {
        // Maps the grid onto the card: columns -1, 0 and 1 become x 20.5, 30 and 39.5, and rows 0,
        // 0.5 and 1 become y 19, 42 and 65.
        double cx = 30 + column * 9.5, cy = 19 + row * 46;
        // A pip exactly in the middle row stays upright; only those below it are turned.
        out += pip(suit, cx, cy, 10, row > 0.5);
    }
    return out;
}

std::map<std::string, std::string> faceValues(int code) {
    // Splits the code as the card model does: 30 gives rank order 7, the Ten, and suit order 2,
    // diamonds.
    int rankOrder = code / 4, suit = code % 4;
    std::string rank = rankText(rankOrder);
    // Only "10" has two characters; it is scaled down and drawn closer together to fit where the
    // other ranks have one.
    bool wide = rank.size() > 1;
    return {{"COLOUR", isRed(suit) ? "#c62a2a" : "#1c1c24"},
            {"RANK", rank},
            {"RANK_SPACING", wide ? "-2.5" : "0"},
            {"RANK_SCALE", wide ? "0.7" : "1"},
            {"RANK_NUDGE", wide ? "0.22em" : "0"},
            {"SUIT", kSuitSymbols[suit]}};
}

void readBackDesigns(const std::string& path, std::vector<std::map<std::string, std::string>>& out) {
    std::istringstream lines(readFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string pattern, base, ink, accent;
        // Four fields separated by blanks are needed, and further ones on the line are ignored.
        if (!(fields >> pattern >> base >> ink >> accent)) throw std::runtime_error(path + ": bad line: " + line);
        out.push_back({{"PATTERN", pattern}, {"BASE", base}, {"INK", ink}, {"ACCENT", accent}});
    }
    // The position of a design in the file is its back number, and generate asks for each number
    // below kCardBacks, so too few or too many designs are refused here.
    if (out.size() != static_cast<std::size_t>(kCardBacks)) {
        throw std::runtime_error(path + ": needs " + std::to_string(kCardBacks) + " designs");
    }
}

}  // namespace

CardFaceGenerator::CardFaceGenerator(const std::string& folder) {
    for (const char* name : {"big-icon.svg", "classic-icon.svg", "back.svg", "suits.svg"}) {
        files_[name] = readFile(folder + "/" + name);
    }
    readBackDesigns(folder + "/backs.txt", backDesigns_);
}

std::string CardFaceGenerator::face(int style, int code) const {
    std::map<std::string, std::string> values = faceValues(code);
    values["SUITS"] = files_.at("suits.svg");
    // Only style 1 draws a centre; the key is still set for style 0, so both templates are filled
    // from the same set of keys.
    values["CENTRE"] = style == 1 ? classicCentre(code / 4, code % 4) : "";
    return SvgTemplate(files_.at(style == 0 ? "big-icon.svg" : "classic-icon.svg")).fill(values);
}

std::string CardFaceGenerator::back(int back) const {
    // Takes a copy, so adding SUITS leaves the stored design as it was. A number outside the
    // designs makes at() throw.
    std::map<std::string, std::string> values = backDesigns_.at(static_cast<std::size_t>(back));
    values["SUITS"] = files_.at("suits.svg");
    return SvgTemplate(files_.at("back.svg")).fill(values);
}

// Gives 2 x 52 faces and 9 backs, 113 pictures in all, each under its own name.
std::map<std::string, std::string> CardFaceGenerator::generate() const {
    std::map<std::string, std::string> pictures;
    for (int style = 0; style < kCardFaceStyles; ++style) {
        for (int code = 0; code < 52; ++code) {
            pictures[svgName(cardFaceFrameName(style, code))] = face(style, code);
        }
    }
    for (int b = 0; b < kCardBacks; ++b) {
        pictures[svgName(cardBackFrameName(b))] = back(b);
    }
    return pictures;
}

}  // namespace assets
