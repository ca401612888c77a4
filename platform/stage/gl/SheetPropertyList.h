#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

// A property list as the rendering side reads it (sprite sheets, particle systems): every
// leaf is kept as its text ("true"/"false" for booleans), dictionaries and arrays as nodes.
struct SheetPropertyList {
  std::string text;
  std::map<std::string, SheetPropertyList> dictionary;
  std::vector<SheetPropertyList> array;
  bool isDictionary = false;

  // Reads an XML property list file; false when it is missing or not a property list.
  static bool readFile(const std::string& path, SheetPropertyList& out);

  const SheetPropertyList* find(const std::string& key) const;
  std::string string(const std::string& key, const std::string& fallback = "") const;
  float number(const std::string& key, float fallback = 0) const;
  bool boolean(const std::string& key, bool fallback = false) const;
};

}  // namespace stage
