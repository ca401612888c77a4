#include "platform/stage/PlistReader.h"

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/stage/Log.h"

namespace stage {
namespace {

Value readInteger(const char* text) {
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (errno == 0 && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
  return std::strtod(text, nullptr);
}

// Reads elements into values, no deeper than `PlistReader::MaxDepth` dictionaries and arrays.
class ElementReader {
 public:
  bool wentTooDeep() const { return tooDeep_; }

  Value read(const pugi::xml_node& element, unsigned depth) {
    const std::string name = element.name();
    if ((name == "dict" || name == "array") && depth == PlistReader::MaxDepth) {
      tooDeep_ = true;
      return {};
    }
    if (name == "dict") return readDict(element, depth + 1);
    if (name == "array") return readArray(element, depth + 1);
    if (name == "string" || name == "date" || name == "data") return std::string(element.text().get());
    if (name == "integer") return readInteger(element.text().get());
    if (name == "real") return std::strtod(element.text().get(), nullptr);
    if (name == "true") return true;
    if (name == "false") return false;
    return {};
  }

 private:
  Value readDict(const pugi::xml_node& element, unsigned depth) {
    ValueMap map;
    for (pugi::xml_node child = element.first_child(); child && !tooDeep_; child = child.next_sibling()) {
      if (child.type() != pugi::node_element || std::strcmp(child.name(), "key") != 0) continue;
      pugi::xml_node value = child.next_sibling();
      while (value && value.type() != pugi::node_element) value = value.next_sibling();
      if (!value) break;
      map[child.text().get()] = read(value, depth);
      child = value;
    }
    return map;
  }

  Value readArray(const pugi::xml_node& element, unsigned depth) {
    ValueVector vector;
    for (pugi::xml_node child = element.first_child(); child && !tooDeep_; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) vector.push_back(read(child, depth));
    }
    return vector;
  }

  bool tooDeep_ = false;
};

}  // namespace

Value PlistReader::readRoot(const std::string& xml, const std::string& origin) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    Log::printf(Log::Error, "property list %s does not parse: %s", origin.c_str(), parsed.description());
    return {};
  }
  pugi::xml_node root = document.child("plist");
  if (!root) root = document;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    ElementReader reader;
    Value value = reader.read(child, 0);
    if (reader.wentTooDeep()) {
      Log::printf(Log::Error, "property list %s nests deeper than %u levels", origin.c_str(), MaxDepth);
      return {};
    }
    return value;
  }
  Log::printf(Log::Error, "property list %s is empty", origin.c_str());
  return {};
}

ValueMap PlistReader::readDictionary(const std::string& xml, const std::string& origin) {
  Value root = readRoot(xml, origin);
  if (root.getType() != Value::Type::Map) {
    if (!root.isNull()) Log::printf(Log::Error, "property list %s is not a dictionary", origin.c_str());
    return {};
  }
  return std::move(root.asValueMap());
}

ValueVector PlistReader::readArray(const std::string& xml, const std::string& origin) {
  Value root = readRoot(xml, origin);
  if (root.getType() != Value::Type::Vector) {
    if (!root.isNull()) Log::printf(Log::Error, "property list %s is not an array", origin.c_str());
    return {};
  }
  return std::move(root.asValueVector());
}

}  // namespace stage
