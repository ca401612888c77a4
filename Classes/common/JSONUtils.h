#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/stage/Value.h"

namespace stage {
class Array;
class Dictionary;
class Ref;
} // namespace stage

// Turns JSON text into the engine's generic values and back.
//
// Text is parsed without recursion (RapidJSON's iterative parser) and a document nested deeper
// than `JSONLoad::MaxDepth` is refused as if it were malformed, so that no reply can exhaust the
// stack, neither while parsing nor while converting.
class JSONUtils {
public:
    static JSONUtils* gI();
    static void destroyInstance();

    // A map for a root object, a vector for a root array; a value that holds nothing for
    // anything else, for malformed text and for a document nested too deeply.
    stage::Value valueFromString(const std::string& text);

    bool parseJSONFromString(const std::string& text, rapidjson::Document& document);
    std::string stringFromJSON(const rapidjson::Document& document);

    // Empty when any element has another type.
    std::vector<int> vectorIntFromJSON(const rapidjson::Value& json);
    std::vector<double> vectorDoubleFromJSON(const rapidjson::Value& json);
    std::vector<bool> vectorBoolFromJSON(const rapidjson::Value& json);

    std::string JSONStringFromDictionary(const stage::ValueMap& map);
    std::string JSONStringFromArray(const stage::ValueVector& vector);
    std::string JSONStringFromValue(const stage::Value& value);
    std::string JSONStringFromParamsDictionary(const stage::Dictionary* dictionary);
    std::string JSONStringFromParamsArray(const stage::Array* array);

    // Every character below 32, the backslash and the double quote as "\u" and four hex digits.
    static std::string convert_string(const std::string& text);

    bool logValue(const stage::ValueMap& map);

private:
    JSONUtils() = default;

    static bool parse(const std::string& text, rapidjson::Document& document);
    std::string JSONStringFromParamsObject(const stage::Ref* object);
};
