#pragma once

#include <string>

#include "platform/stage/Value.h"

namespace stage {

// Reads XML property lists into values: dict becomes a map, array a vector, string, date and
// data texts, integer an int (a double when it does not fit), real a double, true and false
// booleans. A document that does not parse, or whose root is of another kind than asked for,
// gives an empty result and a log line naming `origin`; so does one nesting dictionaries and
// arrays deeper than `MaxDepth`.
class PlistReader {
 public:
  static constexpr unsigned MaxDepth = 64;

  static ValueMap readDictionary(const std::string& xml, const std::string& origin);
  static ValueVector readArray(const std::string& xml, const std::string& origin);

 private:
  static Value readRoot(const std::string& xml, const std::string& origin);
};

}  // namespace stage
