/*
 * Turns a packed sheet into property list text and reads such a file back into a SheetDescription.
 * Writing goes through small helpers that put out one key or value per line; reading looks up
 * values with valueOf and has numbersOf check each brace string before its numbers are used. Both
 * directions rely on a key being followed directly by its value, and on the same key names. The
 * offset and format entries are written but not read back, since PlacedFrame works out its offsets
 * from the other fields.
 */
#include "assets/tools/SheetPlist.h"

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

// Goes through the text once, character by character, so the ampersand of an inserted entity is
// not escaped again. Quotes stay as they are, because the result is used only as element text, not
// in attributes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// The shortest decimal text of a multiple of 0.5: "3", "-0.5".
std::string number(double value) {
    char text[32];
    // %g drops trailing zeros but keeps six significant digits: 12345.5 comes out exactly, while
    // 123456.5 would lose its half.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string point(double x, double y) {
    std::string text = "{";
    text.append(number(x)).append(",").append(number(y)).append("}");
    return text;
}

std::string rect(double x, double y, double w, double h) {
    std::string text = "{";
    text.append(point(x, y)).append(",").append(point(w, h)).append("}");
    return text;
}

void key(std::ostringstream& out, int depth, const std::string& name) {
    out << std::string(depth, '\t') << "<key>" << escaped(name) << "</key>\n";
}

void string(std::ostringstream& out, int depth, const std::string& value) {
    out << std::string(depth, '\t') << "<string>" << escaped(value) << "</string>\n";
}

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// Reads "{a,b}" or "{{a,b},{c,d}}" into its numbers.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> result;
    std::string cleaned;
    for (char c : text) {
        cleaned += (c == '{' || c == '}' || c == ',') ? ' ' : c;
    }
    std::istringstream in(cleaned);
    double value;
    // Stops at the first text that is no number, so "{1,x}" gives one value. The braces are not
    // checked; callers judge the result by its count.
    while (in >> value) {
        result.push_back(value);
    }
    return result;
}

// A plist dict as (key, value node) pairs.
std::vector<std::pair<std::string, pugi::xml_node>> entries(pugi::xml_node dict) {
    std::vector<std::pair<std::string, pugi::xml_node>> result;
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (std::string(child.name()) == "key") {
            pugi::xml_node value = child.next_sibling();
            result.emplace_back(child.text().get(), value);
            // Steps onto the value so that the loop goes on behind it. A key with nothing after it
            // is still listed, with an empty node.
            child = value;
            if (!child) break;
        }
    }
    return result;
}

// Gives the first match, or an empty node if the name is missing. An empty pugixml node has an
// empty name and empty text, so callers can test or chain it without a null check.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& name) {
    for (auto& [k, v] : entries(dict)) {
        if (k == name) return v;
    }
    return {};
}

std::vector<double> numbersOf(const std::string& path, pugi::xml_node dict, const std::string& name,
                              std::size_t count, const std::string& frame) {
    pugi::xml_node node = valueOf(dict, name);
    std::vector<double> values = numbers(node.text().get());
    // A missing entry has an empty node name and fails here too, with the same message as a wrong
    // type or count. The frame argument serves only that message.
    if (std::string(node.name()) != "string" || values.size() != count) {
        fail(path, "frame " + frame + ": \"" + name + "\" is not a string of " + std::to_string(count) + " numbers");
    }
    return values;
}

}  // namespace

std::string writeSheetPlist(const Sheet& sheet, const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    key(out, 1, "frames");
    out << "\t<dict>\n";
    for (const PlacedFrame& f : sheet.frames) {
        key(out, 2, f.name);
        out << "\t\t<dict>\n";
        key(out, 3, "frame");
        // The size is the one before rotation, so a 30x10 frame turned at (5,5) is written as
        // {{5,5},{30,10}} although it covers 10x30 pixels. A reader needs the rotated entry to
        // find the real area.
        string(out, 3, rect(f.x, f.y, f.width, f.height));
        key(out, 3, "offset");
        // A frame drawn 10x10 whose opaque part is columns 2 to 6 over the full height gives 2 +
        // 2.5 - 5, written as {-0.5,0}.
        string(out, 3, point(f.offsetX(), f.offsetY()));
        key(out, 3, "rotated");
        out << "\t\t\t" << (f.rotated ? "<true/>" : "<false/>") << "\n";
        key(out, 3, "sourceColorRect");
        string(out, 3, rect(f.trimX, f.trimY, f.width, f.height));
        key(out, 3, "sourceSize");
        string(out, 3, point(f.sourceWidth, f.sourceHeight));
        out << "\t\t</dict>\n";
    }
    out << "\t</dict>\n";
    key(out, 1, "metadata");
    out << "\t<dict>\n";
    key(out, 2, "format");
    out << "\t\t<integer>2</integer>\n";
    key(out, 2, "size");
    string(out, 2, point(sheet.texture.width(), sheet.texture.height()));
    key(out, 2, "textureFileName");
    string(out, 2, textureFileName);
    out << "\t</dict>\n</dict>\n</plist>\n";
    return out.str();
}

SheetDescription readSheetPlist(const std::string& path) {
    // The nodes below are only handles into this document, so it has to outlive them; the
    // description returned holds copies.
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        fail(path, parsed.description());
    }
    pugi::xml_node root = document.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    pugi::xml_node metadata = valueOf(root, "metadata");
    // Missing parents also end up here, because looking up a child of an empty node gives another
    // empty node.
    if (std::string(frames.name()) != "dict" || std::string(metadata.name()) != "dict") {
        fail(path, "no \"frames\" and \"metadata\" dictionaries");
    }
    SheetDescription sheet;
    sheet.textureFileName = valueOf(metadata, "textureFileName").text().get();
    std::vector<double> size = numbersOf(path, metadata, "size", 2, "metadata");
    sheet.width = static_cast<int>(size[0]);
    sheet.height = static_cast<int>(size[1]);
    // An empty frames dictionary is valid and gives a description without frames. The casts to int
    // below drop any fraction.
    for (auto& [name, dict] : entries(frames)) {
        std::vector<double> frame = numbersOf(path, dict, "frame", 4, name);
        std::vector<double> source = numbersOf(path, dict, "sourceSize", 2, name);
        std::vector<double> colour = numbersOf(path, dict, "sourceColorRect", 4, name);
        PlacedFrame f;
        f.name = name;
        f.x = static_cast<int>(frame[0]);
        f.y = static_cast<int>(frame[1]);
        f.width = static_cast<int>(frame[2]);
        f.height = static_cast<int>(frame[3]);
        // The value is the element itself, not its text. Anything but a true element, even a
        // missing entry, counts as not rotated.
        f.rotated = std::string(valueOf(dict, "rotated").name()) == "true";
        f.sourceWidth = static_cast<int>(source[0]);
        f.sourceHeight = static_cast<int>(source[1]);
        // Only the corner is taken from this rectangle; the trimmed size already came from
        // "frame".
        f.trimX = static_cast<int>(colour[0]);
        f.trimY = static_cast<int>(colour[1]);
        sheet.frames.push_back(f);
    }
    return sheet;
}

}  // namespace assets
