/*
 * Parses JSON text into RapidJSON documents and engine values, and writes documents, engine values
 * and `stage::Ref` object trees back as text. Reading goes through `parse`, which has
 * `PreciseNumbers` convert the number texts and then refuses documents nested deeper than
 * `JSONLoad::MaxDepth`. Documents are written by RapidJSON's writer, while values and object trees
 * are written by two separate families of functions that recurse through their containers and
 * share `quoted` for strings. The single instance is made on first use and holds no state that
 * these functions read.
 */
#include "Classes/common/JSONUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <cmath>
#include <cstdio>
#include <utility>

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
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

// Returned by reference, so that `gI` can fill the pointer and `destroyInstance` can clear it.
JSONUtils*& instance() {
    static JSONUtils* utils = nullptr;
    return utils;
}

// The nesting depth of a value, measured with an explicit stack of pending containers.
bool nestsWithin(const rapidjson::Value& root, int maxDepth) {
    // A vector on the heap takes the place of recursion, so measuring a very deep document does
    // not use up the call stack. The root has depth 1.
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        // Copied out, because `pop_back` destroys the element.
        const auto [value, depth] = pending.back();
        pending.pop_back();
        // Plain values are passed over before the depth test, so only containers count: with a
        // limit of 1, [5] is within it and [[]] is not.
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

// JSON has no form for infinities and NaN: they are written as null.
std::string numberText(double number) {
    if (!std::isfinite(number)) {
        return "null";
    }
    char buffer[64];
    // Gives the shortest text that reads back as the same double, for which 64 characters are
    // ample. No terminating zero is written, hence the length from `result.ptr`. A double of 1.0
    // becomes "1" and is read back as an integer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// Numbers are read from their text with std::from_chars, which rounds to the nearest double; the
// packaged RapidJSON's own precise reading can read past its table of powers on long exponents.
// Every other event goes to the document as its own reader would send it.
template <typename Handler>
class PreciseNumbers : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, PreciseNumbers<Handler>> {
public:
    explicit PreciseNumbers(Handler& target) : target_(target) {}

    bool Null() { return target_.Null(); }
    bool Bool(bool value) { return target_.Bool(value); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return target_.String(text, length, copy); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return target_.Key(text, length, copy); }
    bool StartObject() { return target_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return target_.EndObject(members); }
    bool StartArray() { return target_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return target_.EndArray(elements); }

    // Called for each number, because the reader is told to pass numbers on as text. The text
    // already follows JSON's grammar, and the unnamed copy flag does not matter since nothing
    // keeps the text. Returning false stops the parse with an error.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const char* end = text + length;
        // Without a point or exponent the number is kept whole if it fits 64 bits: 12 is sent as
        // Uint64, yet the document still answers true to `IsInt`. One past the range, such as
        // 18446744073709551616, falls through and becomes a double.
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            if (text[0] == '-') {
                std::int64_t negative = 0;
                if (std::from_chars(text, end, negative).ec == std::errc()) {
                    return target_.Int64(negative);
                }
            } else {
                std::uint64_t positive = 0;
                if (std::from_chars(text, end, positive).ec == std::errc()) {
                    return target_.Uint64(positive);
                }
            }
        }
        double number = 0;
        const auto read = std::from_chars(text, end, number);
        if (read.ec == std::errc()) {
            return target_.Double(number);
        }
        // Out of range: too small a number is zero, too large a one has no double.
        if (reachesBeyondOne(text, end)) {
            // 1e400 ends here, and the whole document is refused.
            return false;
        }
        // 1e-400 becomes 0.0 and -1e-400 becomes -0.0, which keeps the sign.
        return target_.Double(text[0] == '-' ? -0.0 : 0.0);
    }

private:
    // Whether the magnitude of a number text that lies outside the double range is at least one.
    static bool reachesBeyondOne(const char* text, const char* end) {
        const char* mark = std::find_if(text, end, [](char c) { return c == 'e' || c == 'E'; });
        long exponent = 0;
        if (mark != end) {
            // `std::from_chars` takes a minus sign but no plus, so the plus of 1e+400 is stepped
            // over.
            const char* digits = mark + 1 < end && mark[1] == '+' ? mark + 2 : mark + 1;
            if (std::from_chars(digits, end, exponent).ec != std::errc()) {
                // The exponent itself does not fit a long; its sign alone then decides, so
                // 1e99999999999999999999 counts as large and the same with a minus as small.
                return digits < end && *digits != '-';
            }
        }
        return exponent > 0;
    }

    Handler& target_;
};

bool parsePrecisely(const std::string& text, rapidjson::Document& document) {
    rapidjson::ParseResult result;
    // `Populate` passes the document in as the handler and learns only success or failure from the
    // return value, so the parse result is kept outside the lambda.
    auto generator = [&text, &result](auto& handler) {
        PreciseNumbers<std::remove_reference_t<decltype(handler)>> numbers(handler);
        rapidjson::MemoryStream bytes(text.data(), text.size());
        // This stream skips a UTF-8 byte order mark at the start of the text.
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        rapidjson::Reader reader;
        // The iterative flag keeps the reader from recursing, so deep nesting cannot exhaust the
        // stack before `parse` gets to measure it.
        result = reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(input, numbers);
        return !result.IsError();
    };
    document.Populate(generator);
    if (result.IsError()) {
        // A failed `Populate` leaves the document as it was; without this, a reused document would
        // still show its earlier content.
        document.SetNull();
        return false;
    }
    return true;
}

} // namespace

JSONUtils* JSONUtils::gI() {
    if (instance() == nullptr) {
        instance() = new JSONUtils();
    }
    return instance();
}

void JSONUtils::destroyInstance() {
    // Deleting null does nothing, so this may be called before `gI` or twice. Pointers taken from
    // `gI` earlier are dangling afterwards, and the next `gI` makes a new instance.
    delete instance();
    instance() = nullptr;
}

bool JSONUtils::parse(const std::string& text, rapidjson::Document& document) {
    if (!parsePrecisely(text, document)) {
        return false;
    }
    // Checked once here for the code that later walks the document by recursion. Levels are
    // counted as in `JSONLoad`, so a document that passes is never cut short when converted.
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
    // A bare number, string or boolean is valid JSON but gives a null value here, the same as text
    // that fails to parse.
    return {};
}

bool JSONUtils::parseJSONFromString(const std::string& text, rapidjson::Document& document) {
    return parse(text, document);
}

std::string JSONUtils::stringFromJSON(const rapidjson::Document& document) {
    // A null document gives an empty string and not "null", so parsing the text "null" succeeds
    // but does not come back as text.
    if (document.IsNull() || !nestsWithin(document, JSONLoad::MaxDepth)) {
        return "";
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The writer refuses infinities and NaN. Part of the text may already be in the buffer by
    // then, so it is thrown away.
    if (!document.Accept(writer)) {
        stage::Log::write(stage::Log::Warn, stage::Log::EngineTag, "JSON not written: a number has no JSON form");
        return "";
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<int> JSONUtils::vectorIntFromJSON(const rapidjson::Value& json) {
    // One element of another type empties the result: [1, 2, "x"] gives nothing. An empty vector
    // may thus also mean that `json` was no array, or an empty one.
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
        // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would pass the
        // test for control characters; as unsigned they are above 127 and are copied unchanged.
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
        // The comma goes before each entry but the first, so an empty map gives "{}".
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
        // Nulls are written out here, while `valueFromString` leaves them out, so an entry holding
        // null does not survive a round trip.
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
    // The types are tried in turn. A null `object` fails each cast and ends as "null", as does an
    // object of another class.
    if (const auto* text = dynamic_cast<const stage::String*>(object)) {
        return quoted(text->getCString());
    }
    if (const auto* integer = dynamic_cast<const stage::Integer*>(object)) {
        std::snprintf(number, sizeof number, "%d", integer->getValue());
        return number;
    }
    if (const auto* real = dynamic_cast<const stage::Double*>(object)) {
        if (!std::isfinite(real->getValue())) {
            return "null";
        }
        // Fixed at six decimals, unlike `numberText`: 0.5 gives 0.500000 and 0.1234567 gives
        // 0.123457.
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
    // A null dictionary passed in directly gives "{}", whereas a null entry met inside a container
    // goes through `JSONStringFromParamsObject` and gives "null". Arrays follow the same rule with
    // "[]".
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
    // Tells only whether the map is empty; nothing is written to the log.
    return map.empty();
}
