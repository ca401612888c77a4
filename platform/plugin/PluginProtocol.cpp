/*
 * Dispatches plug-in calls by name through a table of methods. Derived classes fill the table with
 * the define functions, which wrap each body so that it returns a PluginParam. The call functions
 * pass the name, the parameters and the expected result form to invoke, which runs the body only
 * when all three agree with the table, and otherwise logs the call and returns nothing. Names are
 * unique: a second definition replaces the first, even with other parameter types.
 */
#include "platform/plugin/PluginProtocol.h"

#include <utility>

#include "platform/stage/Log.h"

namespace stage::plugin {

namespace {

const char* resultName(PluginProtocol::ResultType result) {
    switch (result) {
    case PluginProtocol::ResultType::None: return "no result";
    case PluginProtocol::ResultType::Int: return "an integer result";
    case PluginProtocol::ResultType::Bool: return "a boolean result";
    }
    return "?";
}

} // namespace

PluginProtocol::PluginProtocol(std::string pluginName) : pluginName_(std::move(pluginName)) {}

PluginProtocol::~PluginProtocol() = default;

const std::string& PluginProtocol::getPluginName() const {
    return pluginName_;
}

void PluginProtocol::callFuncWithParam(const std::string& method, const PluginParams& params) {
    invoke(method, params, ResultType::None);
}

int PluginProtocol::callIntFuncWithParam(const std::string& method, const PluginParams& params) {
    const std::optional<PluginParam> result = invoke(method, params, ResultType::Int);
    // An empty result means the call was rejected. A method that really returns 0 looks the same
    // to the caller; hasMethod can tell the two apart.
    return result ? result->getIntValue() : 0;
}

bool PluginProtocol::callBoolFuncWithParam(const std::string& method, const PluginParams& params) {
    const std::optional<PluginParam> result = invoke(method, params, ResultType::Bool);
    return result ? result->getBoolValue() : false;
}

// Makes the same exact comparison as invoke but runs and logs nothing, so a caller can probe for a
// method first.
bool PluginProtocol::hasMethod(const std::string& method, const ParameterTypes& parameterTypes,
                               ResultType result) const {
    const auto found = methods_.find(method);
    return found != methods_.end() && found->second.parameterTypes == parameterTypes &&
           found->second.result == result;
}

void PluginProtocol::defineProcedure(const std::string& method, ParameterTypes parameterTypes,
                                     Procedure body) {
    methods_[method] = Method{std::move(parameterTypes), ResultType::None,
                              [body = std::move(body)](const PluginParams& params) {
                                  body(params);
                                  // The 0 is a placeholder that callFuncWithParam discards; it
                                  // keeps one body signature and leaves an empty optional to mean
                                  // rejection.
                                  return PluginParam(0);
                              }};
}

void PluginProtocol::defineIntFunction(const std::string& method, ParameterTypes parameterTypes,
                                       IntFunction body) {
    methods_[method] = Method{std::move(parameterTypes), ResultType::Int,
                              [body = std::move(body)](const PluginParams& params) {
                                  return PluginParam(body(params));
                              }};
}

void PluginProtocol::defineBoolFunction(const std::string& method, ParameterTypes parameterTypes,
                                        BoolFunction body) {
    methods_[method] = Method{std::move(parameterTypes), ResultType::Bool,
                              [body = std::move(body)](const PluginParams& params) {
                                  return PluginParam(body(params));
                              }};
}

std::optional<PluginParam> PluginProtocol::invoke(const std::string& method, const PluginParams& params,
                                                  ResultType form) {
    const auto found = methods_.find(method);
    // The lookup is tested first because the other two conditions read the found entry.
    if (found == methods_.end() || found->second.result != form ||
        !parametersMatch(found->second.parameterTypes, params)) {
        reportRejectedCall(method, params, form);
        return std::nullopt;
    }
    return found->second.body(params);
}

bool PluginProtocol::parametersMatch(const ParameterTypes& expected, const PluginParams& params) {
    if (expected.size() != params.size()) {
        return false;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // No conversion takes place: an int passed where a float is expected is a mismatch.
        if (params[i].getType() != expected[i]) {
            return false;
        }
    }
    return true;
}

void PluginProtocol::reportRejectedCall(const std::string& method, const PluginParams& params,
                                        ResultType form) const {
    std::string types;
    for (const PluginParam& param : params) {
        // The separator is skipped before the first type, so an int and a string give "int, text".
        types += (types.empty() ? "" : ", ");
        types += PluginParam::typeName(param.getType());
    }
    stage::Log::write(stage::Log::Error, LogTag,
                      pluginName_ + ": no method \"" + method + "\" (" + types + ") with " + resultName(form));
}

} // namespace stage::plugin
