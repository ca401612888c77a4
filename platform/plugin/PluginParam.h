/*
 * Holds a method argument whose type can be checked at run time, so that parameter lists can be
 * matched exactly.
 */
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace stage::plugin {

// One typed argument of a plug-in method called by name.
class PluginParam {
public:
    // Same order as the alternatives of value_, since getType casts the variant's index.
    enum class Type { Int, Float, Bool, String, StringMap };
    using StringMap = std::map<std::string, std::string>;

    explicit PluginParam(int value);
    explicit PluginParam(float value);
    explicit PluginParam(bool value);
    explicit PluginParam(std::string value);
    explicit PluginParam(const char* value);
    explicit PluginParam(StringMap value);

    Type getType() const;
    int getIntValue() const;
    float getFloatValue() const;
    bool getBoolValue() const;
    const std::string& getStringValue() const;
    const StringMap& getStrMapValue() const;

    // The type counts too: int 1 and float 1 are unequal.
    bool operator==(const PluginParam& other) const = default;

    static const char* typeName(Type type);

private:
    std::variant<int, float, bool, std::string, StringMap> value_;
};

using PluginParams = std::vector<PluginParam>;

} // namespace stage::plugin
