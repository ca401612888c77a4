#pragma once

#include <string>

namespace assets {

// Reads a hand-written resource file and returns what is wrong with it, or the
// empty text: a ".json" file must parse as JSON, a ".plist" file as XML with a
// plist root. Other files are taken as they are.
std::string textResourceProblem(const std::string& path);

}  // namespace assets
