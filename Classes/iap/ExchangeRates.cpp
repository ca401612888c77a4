/*
 * Turns a JSON table of rate texts into a map from currency code to rate. IAPManager::initialize
 * feeds the built-in table to parse and keeps the map, which getDynamicPackAmount uses to convert
 * a market price to dollars.
 */
#include "Classes/iap/ExchangeRates.h"

#include <cstdlib>

#include <rapidjson/document.h>

namespace dravlon {

// The function-local static is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::string& ExchangeRates::builtInTable() {
    static const std::string table = R"({"rate":[
{"id":"USDUSD","Name":"USD/USD","Rate":"1.0000","Date":"12/28/2026","Time":"6:00pm","Ask":"1.0000","Bid":"1.0000"},
{"id":"USDVND","Name":"USD/VND","Rate":"25350.0000","Date":"12/28/2026","Time":"6:00pm","Ask":"25400.0000","Bid":"25300.0000"},
{"id":"USDEUR","Name":"USD/EUR","Rate":"0.9210","Date":"12/28/2026","Time":"6:00pm","Ask":"0.9215","Bid":"0.9205"},
{"id":"USDGBP","Name":"USD/GBP","Rate":"0.7890","Date":"12/28/2026","Time":"6:00pm","Ask":"0.7895","Bid":"0.7885"},
{"id":"USDJPY","Name":"USD/JPY","Rate":"148.2000","Date":"12/28/2026","Time":"6:00pm","Ask":"148.2500","Bid":"148.1500"},
{"id":"USDTHB","Name":"USD/THB","Rate":"35.6000","Date":"12/28/2026","Time":"6:00pm","Ask":"35.6500","Bid":"35.5500"},
{"id":"USDSGD","Name":"USD/SGD","Rate":"1.3400","Date":"12/28/2026","Time":"6:00pm","Ask":"1.3405","Bid":"1.3395"},
{"id":"USDKRW","Name":"USD/KRW","Rate":"1310.0000","Date":"12/28/2026","Time":"6:00pm","Ask":"1311.0000","Bid":"1309.0000"},
{"id":"USDIDR","Name":"USD/IDR","Rate":"15600.0000","Date":"12/28/2026","Time":"6:00pm","Ask":"15610.0000","Bid":"15590.0000"},
{"id":"USDXDR","Name":"USD/XDR","Rate":"N/A","Date":"N/A","Time":"N/A","Ask":"N/A","Bid":"N/A"}
]})";
    return table;
}

std::unordered_map<std::string, float> ExchangeRates::parse(const std::string& json) {
    std::unordered_map<std::string, float> rates;
    rates.max_load_factor(1.0f);
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // The order matters: HasMember needs an object, and rapidjson must not be indexed with an
    // absent member.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("rate") || !document["rate"].IsArray())
        return rates;
    const auto& entries = document["rate"].GetArray();
    rates.reserve(entries.Size());
    for (const auto& entry : entries) {
        if (!entry.IsObject() || !entry.HasMember("Name") || !entry.HasMember("Rate") || !entry["Name"].IsString() ||
            !entry["Rate"].IsString())
            continue;
        const std::string name = entry["Name"].GetString();
        const std::string rate = entry["Rate"].GetString();
        if (rate == "N/A") continue;
        // The key is what follows the last slash: in "USD/VND" the slash is at 3, so "VND" maps to
        // 25350. Without a slash, npos + 1 wraps to 0 and the whole name is the key. A repeated
        // code keeps its last rate, and text that is no number gives 0, which getDynamicPackAmount
        // rejects.
        rates[name.substr(name.rfind('/') + 1)] = std::strtof(rate.c_str(), nullptr);
    }
    return rates;
}

} // namespace dravlon
