#pragma once

#include <functional>
#include <vector>

#include <rapidjson/document.h>

namespace dravlon {

// What an element of another type does to a typed array read.
enum class OtherElements {
    AreSkipped,
    EmptyTheResult,
};

// The elements of a JSON array that `accepts` takes, each read by `get`; a value that is not an
// array gives an empty vector. `accepts` and `get` are predicates and getters of a
// `rapidjson::Value`, such as `&rapidjson::Value::IsInt` and `&rapidjson::Value::GetInt`.
template <typename T, typename Accepts, typename Get>
std::vector<T> typedElements(const rapidjson::Value& json, OtherElements others, Accepts accepts, Get get) {
    std::vector<T> result;
    if (!json.IsArray()) {
        return result;
    }
    for (const auto& element : json.GetArray()) {
        if (std::invoke(accepts, element)) {
            result.push_back(static_cast<T>(std::invoke(get, element)));
        } else if (others == OtherElements::EmptyTheResult) {
            return {};
        }
    }
    return result;
}

} // namespace dravlon
