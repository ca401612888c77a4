#pragma once

#include <map>
#include <string>

namespace assets {

// A text dictionary: an XML plist whose root dict maps keys to strings.
// Throws std::runtime_error for a file that does not parse, a value that is
// not a string, or a key written twice.
std::map<std::string, std::string> readStringsPlist(const std::string& path);

}  // namespace assets
