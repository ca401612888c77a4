/*
 * Converts stored values to text and back, with one specialization per supported type. The get and
 * set templates choose the specialization from a datum's value type, so store and load of a type
 * must agree on one text form, and changing it affects data already saved. The number and bool
 * loaders throw std::invalid_argument on the empty text, which is what a read yields when no
 * handler answers. Types without a specialization do not compile.
 */
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace kx {

/// The text form of a stored value: `store` turns a value into text, `load` reads it back.
/// A text that is not a value of the type throws the standard conversion exceptions.
template <typename T, typename = void>
struct DataTraits;

template <>
struct DataTraits<bool> {
    static std::string store(bool value) { return value ? "1" : "0"; }
    static bool load(const std::string& text) {
        if (text == "1") {
            return true;
        }
        if (text == "0") {
            return false;
        }
        throw std::invalid_argument("DataTraits<bool>");
    }
};

template <>
struct DataTraits<int> {
    static std::string store(int value) { return std::to_string(value); }
    // Base 10 is fixed, so a leading zero does not mean octal: 010 reads as 10. A number outside
    // int throws std::out_of_range.
    static int load(const std::string& text) { return std::stoi(text, nullptr, 10); }
};

template <>
struct DataTraits<long> {
    static std::string store(long value) { return std::to_string(value); }
    static long load(const std::string& text) { return std::stol(text, nullptr, 10); }
};

template <>
struct DataTraits<long long> {
    static std::string store(long long value) { return std::to_string(value); }
    static long long load(const std::string& text) { return std::stoll(text, nullptr, 10); }
};

template <>
struct DataTraits<unsigned int> {
    static std::string store(unsigned int value) { return std::to_string(value); }
    static unsigned int load(const std::string& text) {
        // Where unsigned long has 64 bits, 4294967296 parses here and is stopped by the check
        // below, as the cast would make it 0.
        const unsigned long value = std::stoul(text, nullptr, 10);
        // Cutting a larger number down to 32 bits would read back a different value.
        if (value > std::numeric_limits<unsigned int>::max()) {
            throw std::out_of_range("DataTraits<unsigned int>");
        }
        return static_cast<unsigned int>(value);
    }
};

template <>
struct DataTraits<unsigned long> {
    static std::string store(unsigned long value) { return std::to_string(value); }
    static unsigned long load(const std::string& text) { return std::stoul(text, nullptr, 10); }
};

template <>
struct DataTraits<unsigned long long> {
    static std::string store(unsigned long long value) { return std::to_string(value); }
    static unsigned long long load(const std::string& text) { return std::stoull(text, nullptr, 10); }
};

template <>
struct DataTraits<float> {
    static std::string store(float value) { return std::to_string(value); }
    static float load(const std::string& text) { return std::stof(text); }
};

template <>
struct DataTraits<double> {
    static std::string store(double value) { return std::to_string(value); }
    static double load(const std::string& text) { return std::stod(text); }
};

template <>
struct DataTraits<std::string> {
    static std::string store(const std::string& value) { return value; }
    static std::string load(const std::string& text) { return text; }
};

/// Enumerations are stored by their number, as an int.
template <typename T>
struct DataTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // An enumerator of value 3 is stored as 3, so renumbering enumerators changes the meaning of
    // saved data.
    static std::string store(T value) { return DataTraits<int>::store(static_cast<int>(value)); }
    static T load(const std::string& text) { return static_cast<T>(DataTraits<int>::load(text)); }
};

} // namespace kx
