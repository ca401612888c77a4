#pragma once

#include <string>

#include "libraries/kx-library/KXToString.h"

namespace kx {

/// Builds the key text of a stored datum from its key parameters. Only the two formats below exist.
template <typename... Keys>
struct DataFormat;

template <>
struct DataFormat<> {
    static std::string createKey() { return toString(); }
};

/// One index (a seat): "___" followed by the index in decimal.
template <>
struct DataFormat<unsigned> {
    static std::string createKey(unsigned index) { return toString("___", index); }
};

} // namespace kx
