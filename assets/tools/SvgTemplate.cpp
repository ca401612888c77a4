/*
 * Expands the template in one left-to-right pass, copying the text between placeholders and
 * putting each name's value from the map in its place.
 */
#include "assets/tools/SvgTemplate.h"

#include <stdexcept>

namespace assets {

std::string SvgTemplate::fill(const std::map<std::string, std::string>& values) const {
    std::string out;
    std::size_t at = 0;
    while (true) {
        std::size_t open = text_.find("{{", at);
        if (open == std::string::npos) break;
        std::size_t close = text_.find("}}", open);
        if (close == std::string::npos) throw std::runtime_error("unclosed {{ in template");
        std::string name = text_.substr(open + 2, close - open - 2);
        auto value = values.find(name);
        if (value == values.end()) throw std::runtime_error("template placeholder without value: " + name);
        out += text_.substr(at, open - at) + value->second;
        // Scanning goes on behind the closing braces in the template, so a value that itself holds
        // {{ is copied as it is.
        at = close + 2;
    }
    return out + text_.substr(at);
}

}  // namespace assets
