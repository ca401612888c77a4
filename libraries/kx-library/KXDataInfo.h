#pragma once

#include <functional>
#include <string>

#include "libraries/kx-library/KXDataFormat.h"
#include "libraries/kx-library/KXDataHandler.h"
#include "libraries/kx-library/KXDataTraits.h"

namespace kx {

/// Describes one stored datum at compile time: its data id, its value type and the types of its
/// key parameters. It only selects the accessor; no value of it is ever made.
template <unsigned Id, typename T, typename... Keys>
struct DataInfo {
    DataInfo() = delete;

    static constexpr unsigned dataId = Id;
    using ValueType = T;
    using Format = DataFormat<Keys...>;
    using SetterType = std::function<void(T&)>;
};

/// Reads the datum through the registered handlers. Nobody answering reads the empty text.
template <typename Info, typename... Keys>
typename Info::ValueType get(const Keys&... keys) {
    const std::string key = Info::Format::createKey(keys...);
    std::string text;
    detail::get0(Info::dataId, key, text);
    return DataTraits<typename Info::ValueType>::load(text);
}

/// Writes the datum to every registered handler.
template <typename Info, typename... Keys>
void set(const typename Info::ValueType& value, const Keys&... keys) {
    const std::string key = Info::Format::createKey(keys...);
    detail::set0(Info::dataId, key, DataTraits<typename Info::ValueType>::store(value));
}

/// Reads the datum, lets the setter change it in place and writes it back: one read, then one
/// write; nothing holds the value in between.
template <typename Info, typename... Keys>
void getAndSet(const typename Info::SetterType& setter, const Keys&... keys) {
    typename Info::ValueType value = get<Info>(keys...);
    setter(value);
    set<Info>(value, keys...);
}

} // namespace kx
