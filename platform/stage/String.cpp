/*
 * Boxes text and converts it on demand, without reporting errors: text with no leading number
 * converts to 0, and "12px" gives 12.
 */
#include "platform/stage/String.h"

#include <cstdlib>

namespace stage {

String* String::create(const std::string& text) {
  auto* boxed = new String(text);
  boxed->autorelease();
  return boxed;
}

int String::intValue() const { return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10)); }

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

// The match is exact, so "False" and "0.0" count as true.
bool String::boolValue() const { return !(text_.empty() || text_ == "0" || text_ == "false"); }

}  // namespace stage
