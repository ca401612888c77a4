#pragma once

#include <string>
#include <unordered_map>

namespace dravlon {

// The built-in table of exchange rates: currency code to units of that currency per US dollar.
class ExchangeRates {
public:
    // Parses `json` (a "rate" array of {"Name": "USD/<code>", "Rate": text}); "N/A" rates are
    // skipped, a malformed table gives no rates.
    static std::unordered_map<std::string, float> parse(const std::string& json);
    static const std::string& builtInTable();
};

} // namespace dravlon
