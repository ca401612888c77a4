/*
 * Small callable filters over a candidate length, with two shared constants as defaults: the plain
 * one accepts 3 and up, the double one accepts 6, 8, 10 and so on.
 */
#pragma once

namespace engine::thirteen {

// Length predicates: which candidate lengths a sequence search reports.

struct LengthAtLeast {
    unsigned minimum;
    constexpr bool operator()(unsigned length) const { return length >= minimum; }
};

struct LengthExactly {
    unsigned length;
    constexpr bool operator()(unsigned candidate) const { return candidate == length; }
};

// The bound itself is excluded: above 6, the first accepted length is 8.
struct EvenLengthAbove {
    unsigned bound;
    constexpr bool operator()(unsigned length) const { return length % 2 == 0 && length > bound; }
};

inline const LengthAtLeast& getDefaultSequencePredicate() {
    static constexpr LengthAtLeast predicate{3};
    return predicate;
}

inline const EvenLengthAbove& getDefaultDoubleSequencePredicate() {
    static constexpr EvenLengthAbove predicate{5};
    return predicate;
}

} // namespace engine::thirteen
