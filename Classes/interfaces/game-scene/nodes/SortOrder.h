#pragma once

namespace dravlon {

// The orders in which the user's hand can be arranged.
enum class SortOrder : unsigned {
    Plain = 0,     // ascending
    Sequences = 1, // double sequences, fours of a kind and the longest sequence first
    Pairs = 2,     // double sequences, fours of a kind and the pairs first
};

} // namespace dravlon
