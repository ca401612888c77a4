/*
 * Turns RapidJSON values into the engine's maps, vectors and plain C++ types, answering with a
 * default instead of an error when a value is absent or of the wrong type. The generic readers
 * recurse: `toDictionary` and `toArray` pass each entry to `convert`, which calls them back one
 * level deeper for a nested container. The named readers look a value up with `member` first and
 * then read it. The typed arrays go through `typedElements` and skip elements that do not fit.
 */
#include "Classes/common/JSONLoad.h"

#include "Classes/common/JSONElements.h"

namespace {

std::string textOf(const rapidjson::Value& text) {
    return std::string(text.GetString(), text.GetStringLength());
}

} // namespace

const rapidjson::Value* JSONLoad::member(const rapidjson::Value& object, const std::string& name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    // The name is referenced with its length, not copied. The pointer returned points into
    // `object`, so it holds only while that value lives and is not changed.
    const auto found = object.FindMember(rapidjson::StringRef(name.data(), name.size()));
    return found == object.MemberEnd() ? nullptr : &found->value;
}

bool JSONLoad::convert(const rapidjson::Value& json, int depth, bool& exceeded, stage::Value& out) {
    switch (json.GetType()) {
    case rapidjson::kNullType:
        // False tells the caller to leave the entry out, so nulls vanish from both containers: [1,
        // null, 2] becomes two elements, and later indices shift.
        return false;
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        out = json.GetBool();
        return true;
    case rapidjson::kObjectType:
        // A container past the depth limit still counts as converted: it is stored empty, not left
        // out, and only `exceeded` tells it from one that was empty in the document.
        out = toDictionary(json, depth + 1, exceeded);
        return true;
    case rapidjson::kArrayType:
        out = toArray(json, depth + 1, exceeded);
        return true;
    case rapidjson::kStringType:
        out = textOf(json);
        return true;
    case rapidjson::kNumberType:
        // Whole numbers outside the range of int become doubles, such as 3000000000, and so does
        // 2.0, which RapidJSON holds as a double.
        if (json.IsInt()) {
            out = json.GetInt();
        } else {
            out = json.GetDouble();
        }
        return true;
    }
    return false;
}

stage::ValueMap JSONLoad::toDictionary(const rapidjson::Value& json, int depth, bool& exceeded) {
    stage::ValueMap result;
    if (!json.IsObject()) {
        return result;
    }
    // The outermost container has depth 1, so the 64th level is still read and the 65th comes out
    // empty. `exceeded` is set here but never cleared, so the caller must start it at false.
    if (depth > MaxDepth) {
        exceeded = true;
        return result;
    }
    for (const auto& entry : json.GetObject()) {
        stage::Value value;
        if (convert(entry.value, depth, exceeded, value)) {
            // A repeated key keeps its last value that converts: {"a": 1, "a": null} gives 1,
            // because the null never reaches this line.
            result[textOf(entry.name)] = std::move(value);
        }
    }
    return result;
}

stage::ValueVector JSONLoad::toArray(const rapidjson::Value& json, int depth, bool& exceeded) {
    stage::ValueVector result;
    if (!json.IsArray()) {
        return result;
    }
    if (depth > MaxDepth) {
        exceeded = true;
        return result;
    }
    for (const auto& element : json.GetArray()) {
        stage::Value value;
        if (convert(element, depth, exceeded, value)) {
            result.push_back(std::move(value));
        }
    }
    return result;
}

stage::ValueMap JSONLoad::toDictionary(const rapidjson::Value& json) {
    // The flag is dropped here; a caller that must know of a cut-off container uses the overload
    // with a depth.
    bool exceeded = false;
    return toDictionary(json, 1, exceeded);
}

stage::ValueVector JSONLoad::toArray(const rapidjson::Value& json) {
    bool exceeded = false;
    return toArray(json, 1, exceeded);
}

int JSONLoad::loadInt(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    if (value == nullptr) {
        return 0;
    }
    // Only a number held as an int counts: 2.5 and 3000000000 both give 0. Text goes through the
    // conversion of `stage::Value`, a leniency `loadFloat` does not share.
    if (value->IsInt()) {
        return value->GetInt();
    }
    if (value->IsString()) {
        return stage::Value(textOf(*value)).asInt();
    }
    return 0;
}

float JSONLoad::loadFloat(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    if (value == nullptr || !value->IsNumber()) {
        return 0;
    }
    return static_cast<float>(value->GetDouble());
}

std::string JSONLoad::loadString(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    if (value == nullptr || !value->IsString()) {
        return "";
    }
    return textOf(*value);
}

bool JSONLoad::loadBool(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    // Only the literal true counts; 1 and "true" give false, just as an absent member does.
    return value != nullptr && value->IsTrue();
}

stage::ValueVector JSONLoad::loadArray(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    // The depth count starts again at 1 for the member found, however deep `object` itself lies.
    return value == nullptr ? stage::ValueVector{} : toArray(*value);
}

stage::ValueMap JSONLoad::loadDictionary(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    return value == nullptr ? stage::ValueMap{} : toDictionary(*value);
}

std::vector<int> JSONLoad::loadArrayInt(const rapidjson::Value& json) {
    // [1, "2", 3.5, 4] gives 1 and 4. The vector readers of `JSONUtils` give an empty result for
    // the same input.
    return dravlon::typedElements<int>(json, dravlon::OtherElements::AreSkipped, &rapidjson::Value::IsInt,
                                       &rapidjson::Value::GetInt);
}

std::vector<float> JSONLoad::loadArrayFloat(const rapidjson::Value& json) {
    // `IsNumber` takes whole numbers too, so [1, 2.5] is read in full.
    return dravlon::typedElements<float>(json, dravlon::OtherElements::AreSkipped, &rapidjson::Value::IsNumber,
                                         &rapidjson::Value::GetDouble);
}

std::vector<std::string> JSONLoad::loadArrayString(const rapidjson::Value& json) {
    return dravlon::typedElements<std::string>(json, dravlon::OtherElements::AreSkipped,
                                               &rapidjson::Value::IsString, textOf);
}

std::vector<bool> JSONLoad::loadArrayBool(const rapidjson::Value& json) {
    return dravlon::typedElements<bool>(json, dravlon::OtherElements::AreSkipped, &rapidjson::Value::IsBool,
                                        &rapidjson::Value::GetBool);
}

std::vector<int> JSONLoad::loadArray_Int(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    return value == nullptr ? std::vector<int>{} : loadArrayInt(*value);
}

std::vector<float> JSONLoad::loadArray_Float(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    return value == nullptr ? std::vector<float>{} : loadArrayFloat(*value);
}

std::vector<std::string> JSONLoad::loadArray_String(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    return value == nullptr ? std::vector<std::string>{} : loadArrayString(*value);
}

std::vector<bool> JSONLoad::loadArray_Bool(const rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value* value = member(object, name);
    return value == nullptr ? std::vector<bool>{} : loadArrayBool(*value);
}
