/*
 * Stores one value in a variant and reads it back by type. A getter asked for another type than
 * the stored one returns a neutral value instead of converting or throwing: getFloatValue on an
 * int 3 gives 0.
 */
#include "platform/plugin/PluginParam.h"

#include <utility>

namespace stage::plugin {

namespace {
// Returned by reference on a type mismatch, so they must outlive the call.
const std::string kNoText;
const PluginParam::StringMap kNoMap;
} // namespace

PluginParam::PluginParam(int value) : value_(value) {}
PluginParam::PluginParam(float value) : value_(value) {}
PluginParam::PluginParam(bool value) : value_(value) {}
PluginParam::PluginParam(std::string value) : value_(std::move(value)) {}
// Without this overload a text literal would choose the bool constructor. The pointer must not be
// null.
PluginParam::PluginParam(const char* value) : value_(std::string(value)) {}
PluginParam::PluginParam(StringMap value) : value_(std::move(value)) {}

PluginParam::Type PluginParam::getType() const {
    // Valid because the enumerators of Type stand in the variant's order.
    return static_cast<Type>(value_.index());
}

int PluginParam::getIntValue() const {
    const int* value = std::get_if<int>(&value_);
    return value ? *value : 0;
}

float PluginParam::getFloatValue() const {
    const float* value = std::get_if<float>(&value_);
    return value ? *value : 0.0f;
}

bool PluginParam::getBoolValue() const {
    const bool* value = std::get_if<bool>(&value_);
    return value ? *value : false;
}

const std::string& PluginParam::getStringValue() const {
    const std::string* value = std::get_if<std::string>(&value_);
    return value ? *value : kNoText;
}

const PluginParam::StringMap& PluginParam::getStrMapValue() const {
    const StringMap* value = std::get_if<StringMap>(&value_);
    return value ? *value : kNoMap;
}

const char* PluginParam::typeName(Type type) {
    switch (type) {
    case Type::Int: return "int";
    case Type::Float: return "float";
    case Type::Bool: return "bool";
    case Type::String: return "text";
    case Type::StringMap: return "text map";
    }
    return "?";
}

} // namespace stage::plugin
