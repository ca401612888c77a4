#include "Classes/common/JSONUtils.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Classes/common/JSONElements.h"
#include "Classes/common/JSONLoad.h"
#include "platform/stage/Array.h"
#include "platform/stage/Bool.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Double.h"
#include "platform/stage/Integer.h"
#include "platform/stage/Log.h"
#include "platform/stage/String.h"

namespace {

JSONUtils*& instance() {
    static JSONUtils* utils = nullptr;
    return utils;
}

// The nesting depth of a value, measured with an explicit stack of pending containers.
bool nestsWithin(const rapidjson::Value& root, int maxDepth) {
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->IsObject() && !value->IsArray()) {
            continue;
        }
        if (depth > maxDepth) {
            return false;
        }
        if (value->IsObject()) {
            for (const auto& entry : value->GetObject()) {
                pending.emplace_back(&entry.value, depth + 1);
            }
        } else {
            for (const auto& element : value->GetArray()) {
                pending.emplace_back(&element, depth + 1);
            }
        }
    }
    return true;
}

// Built by appending: GCC 12 warns falsely about the temporaries of chained concatenation.
std::string quoted(const std::string& text) {
    std::string result;
    result += '"';
    result += JSONUtils::convert_string(text);
    result += '"';
    return result;
}

std::string numberText(double number) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

} // namespace

JSONUtils* JSONUtils::gI() {
    if (instance() == nullptr) {
        instance() = new JSONUtils();
    }
    return instance();
}

void JSONUtils::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

bool JSONUtils::parse(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        return false;
    }
    if (!nestsWithin(document, JSONLoad::MaxDepth)) {
        stage::Log::printf(stage::Log::Warn, "JSON refused: nested deeper than %d levels", JSONLoad::MaxDepth);
        document.SetNull();
        return false;
    }
    return true;
}

stage::Value JSONUtils::valueFromString(const std::string& text) {
    rapidjson::Document document;
    if (!parse(text, document)) {
        return {};
    }
    if (document.IsArray()) {
        return JSONLoad::toArray(document);
    }
    if (document.IsObject()) {
        return JSONLoad::toDictionary(document);
    }
    return {};
}

bool JSONUtils::parseJSONFromString(const std::string& text, rapidjson::Document& document) {
    return parse(text, document);
}

std::string JSONUtils::stringFromJSON(const rapidjson::Document& document) {
    if (document.IsNull() || !nestsWithin(document, JSONLoad::MaxDepth)) {
        return "";
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<int> JSONUtils::vectorIntFromJSON(const rapidjson::Value& json) {
    return dravlon::typedElements<int>(json, dravlon::OtherElements::EmptyTheResult, &rapidjson::Value::IsInt,
                                       &rapidjson::Value::GetInt);
}

std::vector<double> JSONUtils::vectorDoubleFromJSON(const rapidjson::Value& json) {
    return dravlon::typedElements<double>(json, dravlon::OtherElements::EmptyTheResult,
                                          &rapidjson::Value::IsNumber, &rapidjson::Value::GetDouble);
}

std::vector<bool> JSONUtils::vectorBoolFromJSON(const rapidjson::Value& json) {
    return dravlon::typedElements<bool>(json, dravlon::OtherElements::EmptyTheResult, &rapidjson::Value::IsBool,
                                        &rapidjson::Value::GetBool);
}

std::string JSONUtils::convert_string(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || c == '\\' || c == '"') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            result += escaped;
        } else {
            result += c;
        }
    }
    return result;
}

std::string JSONUtils::JSONStringFromDictionary(const stage::ValueMap& map) {
    std::string result = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        result += first ? "" : ",";
        first = false;
        result += quoted(key);
        result += ':';
        result += JSONStringFromValue(value);
    }
    return result + "}";
}

std::string JSONUtils::JSONStringFromArray(const stage::ValueVector& vector) {
    std::string result = "[";
    for (std::size_t i = 0; i < vector.size(); ++i) {
        result += i == 0 ? "" : ",";
        result += JSONStringFromValue(vector[i]);
    }
    return result + "]";
}

std::string JSONUtils::JSONStringFromValue(const stage::Value& value) {
    switch (value.getType()) {
    case stage::Value::Type::Null:
        return "null";
    case stage::Value::Type::Boolean:
        return value.asBool() ? "true" : "false";
    case stage::Value::Type::Integer:
        return std::to_string(value.asInt());
    case stage::Value::Type::Double:
        return numberText(value.asDouble());
    case stage::Value::Type::String:
        return quoted(value.asString());
    case stage::Value::Type::Vector:
        return JSONStringFromArray(value.asValueVector());
    case stage::Value::Type::Map:
        return JSONStringFromDictionary(value.asValueMap());
    }
    return "null";
}

std::string JSONUtils::JSONStringFromParamsObject(const stage::Ref* object) {
    char number[64];
    if (const auto* text = dynamic_cast<const stage::String*>(object)) {
        return quoted(text->getCString());
    }
    if (const auto* integer = dynamic_cast<const stage::Integer*>(object)) {
        std::snprintf(number, sizeof number, "%d", integer->getValue());
        return number;
    }
    if (const auto* real = dynamic_cast<const stage::Double*>(object)) {
        std::snprintf(number, sizeof number, "%f", real->getValue());
        return number;
    }
    if (const auto* boolean = dynamic_cast<const stage::Bool*>(object)) {
        return boolean->getValue() ? "true" : "false";
    }
    if (const auto* dictionary = dynamic_cast<const stage::Dictionary*>(object)) {
        return JSONStringFromParamsDictionary(dictionary);
    }
    if (const auto* array = dynamic_cast<const stage::Array*>(object)) {
        return JSONStringFromParamsArray(array);
    }
    return "null";
}

std::string JSONUtils::JSONStringFromParamsDictionary(const stage::Dictionary* dictionary) {
    std::string result = "{";
    if (dictionary != nullptr) {
        bool first = true;
        for (const std::string& key : dictionary->allKeys()) {
            result += first ? "" : ",";
            first = false;
            result += quoted(key);
            result += ':';
            result += JSONStringFromParamsObject(dictionary->objectForKey(key));
        }
    }
    return result + "}";
}

std::string JSONUtils::JSONStringFromParamsArray(const stage::Array* array) {
    std::string result = "[";
    if (array != nullptr) {
        for (std::size_t i = 0; i < array->count(); ++i) {
            result += i == 0 ? "" : ",";
            result += JSONStringFromParamsObject(array->getObjectAtIndex(i));
        }
    }
    return result + "]";
}

bool JSONUtils::logValue(const stage::ValueMap& map) {
    return map.empty();
}
