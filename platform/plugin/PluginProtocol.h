#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/plugin/PluginParam.h"

namespace stage::plugin {

// Base of every plug-in object: native code calls its methods by name with a
// list of typed parameters, in one of three call forms (no result, an integer
// result, a boolean result). A call whose name, parameter types or call form
// the plug-in does not answer is written to the log and gives a neutral result.
class PluginProtocol {
public:
    enum class ResultType { None, Int, Bool };
    static constexpr const char* LogTag = "stage_plugin";
    using ParameterTypes = std::vector<PluginParam::Type>;

    virtual ~PluginProtocol();
    PluginProtocol(const PluginProtocol&) = delete;
    PluginProtocol& operator=(const PluginProtocol&) = delete;

    const std::string& getPluginName() const;

    void callFuncWithParam(const std::string& method, const PluginParams& params = {});
    int callIntFuncWithParam(const std::string& method, const PluginParams& params = {});
    bool callBoolFuncWithParam(const std::string& method, const PluginParams& params = {});

    bool hasMethod(const std::string& method, const ParameterTypes& parameterTypes,
                   ResultType result) const;

protected:
    explicit PluginProtocol(std::string pluginName);

    using Procedure = std::function<void(const PluginParams&)>;
    using IntFunction = std::function<int(const PluginParams&)>;
    using BoolFunction = std::function<bool(const PluginParams&)>;

    void defineProcedure(const std::string& method, ParameterTypes parameterTypes, Procedure body);
    void defineIntFunction(const std::string& method, ParameterTypes parameterTypes, IntFunction body);
    void defineBoolFunction(const std::string& method, ParameterTypes parameterTypes, BoolFunction body);

    // Runs one call; nothing when the plug-in does not answer it.
    virtual std::optional<PluginParam> invoke(const std::string& method, const PluginParams& params,
                                              ResultType form);

private:
    struct Method {
        ParameterTypes parameterTypes;
        ResultType result;
        std::function<PluginParam(const PluginParams&)> body;
    };

    static bool parametersMatch(const ParameterTypes& expected, const PluginParams& params);
    void reportRejectedCall(const std::string& method, const PluginParams& params, ResultType form) const;

    std::string pluginName_;
    std::map<std::string, Method> methods_;
};

} // namespace stage::plugin
