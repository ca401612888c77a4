/*
 * Reads an XML property list into a tree of SheetPropertyList nodes and looks values up in it by
 * key. readFile parses the file and readValue copies it recursively, so the tree does not depend
 * on the XML document afterwards. Leaves stay text until number or boolean converts them.
 */
#include "platform/stage/gl/SheetPropertyList.h"

#include <cstdlib>
#include <pugixml.hpp>

namespace stage {
namespace {

SheetPropertyList readValue(const pugi::xml_node& node) {
  SheetPropertyList value;
  const std::string kind = node.name();
  if (kind == "dict") {
    value.isDictionary = true;
    // Holds the last key seen, which names the value element after it. A repeated key overwrites
    // the earlier value.
    std::string key;
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string(child.name()) == "key")
        key = child.child_value();
      else
        value.dictionary[key] = readValue(child);
    }
  } else if (kind == "array") {
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) value.array.push_back(readValue(child));
  } else if (kind == "true" || kind == "false") {
    // These elements carry their value in their name and have no text.
    value.text = kind;
  } else {
    value.text = node.child_value();
  }
  return value;
}

}  // namespace

bool SheetPropertyList::readFile(const std::string& path, SheetPropertyList& out) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return false;
  pugi::xml_node root = document.child("plist");
  pugi::xml_node top = root ? root.first_child() : pugi::xml_node();
  while (top && top.type() != pugi::node_element) top = top.next_sibling();
  if (!top) return false;
  // Written even when the top element is no dictionary and the result is false; earlier failures
  // leave it untouched.
  out = readValue(top);
  return out.isDictionary;
}

// The pointer leads into this dictionary and is valid only while that entry exists.
const SheetPropertyList* SheetPropertyList::find(const std::string& key) const {
  auto found = dictionary.find(key);
  return found == dictionary.end() ? nullptr : &found->second;
}

std::string SheetPropertyList::string(const std::string& key, const std::string& fallback) const {
  const SheetPropertyList* value = find(key);
  return value == nullptr ? fallback : value->text;
}

float SheetPropertyList::number(const std::string& key, float fallback) const {
  const SheetPropertyList* value = find(key);
  if (value == nullptr || value->text.empty()) return fallback;
  char* end = nullptr;
  float number = std::strtof(value->text.c_str(), &end);
  // strtof leaves end at the start when it finds no number: "abc" gives the fallback, while
  // "12.5px" gives 12.5.
  return end == value->text.c_str() ? fallback : number;
}

bool SheetPropertyList::boolean(const std::string& key, bool fallback) const {
  const SheetPropertyList* value = find(key);
  if (value == nullptr) return fallback;
  // A key that is present with other text, such as "yes", gives false and not the fallback.
  return value->text == "true" || value->text == "1" || value->text == "YES";
}

}  // namespace stage
