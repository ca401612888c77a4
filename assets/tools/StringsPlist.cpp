/*
 * Reads a property list whose root dictionary holds only strings into a map from key to text, and
 * throws an error naming the path for anything else.
 */
#include "assets/tools/StringsPlist.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace assets {

std::map<std::string, std::string> readStringsPlist(const std::string& path) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) throw std::runtime_error(path + ": " + parsed.description());
    pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) throw std::runtime_error(path + ": no root dictionary");
    std::map<std::string, std::string> texts;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        // A key with no value after it yields an empty node name and is refused here too.
        if (std::string(value.name()) != "string") {
            throw std::runtime_error(path + ": the value of " + key.text().get() + " is not a string");
        }
        // emplace leaves an existing entry alone and reports false, which exposes the repeated
        // key.
        if (!texts.emplace(key.text().get(), value.text().get()).second) {
            throw std::runtime_error(path + ": " + key.text().get() + " is written twice");
        }
    }
    return texts;
}

}  // namespace assets
