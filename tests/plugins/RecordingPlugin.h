/*
 * Stands in for a platform plug-in in the wrapper tests. The wrapper's calls arrive in invoke,
 * which records them in order and answers from the tables that a test has filled beforehand. The
 * print functions make failed comparisons readable in GoogleTest output.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/plugin/PluginParam.h"
#include "platform/plugin/PluginProtocol.h"

#include <ostream>

namespace stage::plugin {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PluginParam.
inline void PrintTo(const PluginParam& param, std::ostream* out) {
    *out << PluginParam::typeName(param.getType()) << ' ';
    switch (param.getType()) {
    case PluginParam::Type::Int: *out << param.getIntValue(); break;
    case PluginParam::Type::Float: *out << param.getFloatValue(); break;
    case PluginParam::Type::Bool: *out << param.getBoolValue(); break;
    case PluginParam::Type::String: *out << '"' << param.getStringValue() << '"'; break;
    case PluginParam::Type::StringMap:
        for (const auto& [key, value] : param.getStrMapValue()) {
            *out << key << '=' << value << ' ';
        }
        break;
    }
}

} // namespace stage::plugin

namespace quillfen::plugin::testing {

// A plug-in that answers every call, records it and gives scripted results.
template <typename Protocol>
class RecordingPlugin : public Protocol {
public:
    using ResultType = stage::plugin::PluginProtocol::ResultType;

    struct Call {
        std::string method;
        stage::plugin::PluginParams params;
        ResultType form;
        // Compares method, parameters and form, so a call with the right name but another result
        // form is unequal.
        bool operator==(const Call&) const = default;
        friend void PrintTo(const Call& call, std::ostream* out) {
            *out << call.method << "(";
            for (const auto& param : call.params) {
                stage::plugin::PrintTo(param, out);
                *out << ", ";
            }
            *out << ") form " << static_cast<int>(call.form);
        }
    };

    RecordingPlugin() : Protocol("Recording") {}

    void answer(const std::string& method, int result) { intResults_[method] = result; }
    void answer(const std::string& method, int parameter, int result) {
        // The key joins method and argument, so answer("getSizeInPixels", 50, 150) is stored under
        // "getSizeInPixels/50".
        intResults_[method + "/" + std::to_string(parameter)] = result;
    }
    // A separate overload, so a literal true lands in the bool table and not among the ints.
    void answer(const std::string& method, bool result) { boolResults_[method] = result; }

    std::vector<Call> calls;

protected:
    std::optional<stage::plugin::PluginParam> invoke(const std::string& method,
                                                     const stage::plugin::PluginParams& params,
                                                     ResultType form) override {
        // Recorded before any answer is looked up, so calls without a scripted result are kept
        // too.
        calls.push_back(Call{method, params, form});
        if (form == ResultType::Bool) {
            // An unscripted method is entered here with false.
            return stage::plugin::PluginParam(boolResults_[method]);
        }
        // Just a call with a single int parameter can match an answer given per argument; others
        // use the plain method name.
        const std::string byParameter =
            params.size() == 1 && params[0].getType() == stage::plugin::PluginParam::Type::Int
                ? method + "/" + std::to_string(params[0].getIntValue())
                : method;
        const auto found = intResults_.find(byParameter);
        // Without an answer for the argument the method's general answer applies, and without that
        // 0. Calls of form None get this int as well.
        return stage::plugin::PluginParam(found != intResults_.end() ? found->second : intResults_[method]);
    }

private:
    std::map<std::string, int> intResults_;
    std::map<std::string, bool> boolResults_;
};

} // namespace quillfen::plugin::testing
