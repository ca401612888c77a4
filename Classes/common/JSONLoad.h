#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/stage/Value.h"

// Reads RapidJSON values into the engine's generic values.
//
// Containers nested deeper than `MaxDepth` are not converted: such a container converts to an
// empty one and the reader that met it reports the overflow through `depthExceeded`, so that a
// hostile document cannot exhaust the stack.
class JSONLoad {
public:
    static constexpr int MaxDepth = 64;

    static stage::ValueMap toDictionary(const rapidjson::Value& json);
    static stage::ValueVector toArray(const rapidjson::Value& json);

    static int loadInt(const rapidjson::Value& object, const std::string& name);
    static float loadFloat(const rapidjson::Value& object, const std::string& name);
    static std::string loadString(const rapidjson::Value& object, const std::string& name);
    static bool loadBool(const rapidjson::Value& object, const std::string& name);
    static stage::ValueVector loadArray(const rapidjson::Value& object, const std::string& name);
    static stage::ValueMap loadDictionary(const rapidjson::Value& object, const std::string& name);

    static std::vector<int> loadArray_Int(const rapidjson::Value& object, const std::string& name);
    static std::vector<int> loadArrayInt(const rapidjson::Value& json);
    static std::vector<float> loadArray_Float(const rapidjson::Value& object, const std::string& name);
    static std::vector<float> loadArrayFloat(const rapidjson::Value& json);
    static std::vector<std::string> loadArray_String(const rapidjson::Value& object, const std::string& name);
    static std::vector<std::string> loadArrayString(const rapidjson::Value& json);
    static std::vector<bool> loadArray_Bool(const rapidjson::Value& object, const std::string& name);
    static std::vector<bool> loadArrayBool(const rapidjson::Value& json);

    // Conversion with an explicit depth budget; `exceeded` is set when the budget ran out.
    static stage::ValueMap toDictionary(const rapidjson::Value& json, int depth, bool& exceeded);
    static stage::ValueVector toArray(const rapidjson::Value& json, int depth, bool& exceeded);

private:
    static const rapidjson::Value* member(const rapidjson::Value& object, const std::string& name);
    static bool convert(const rapidjson::Value& json, int depth, bool& exceeded, stage::Value& out);
};
