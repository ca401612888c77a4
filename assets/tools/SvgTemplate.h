#pragma once

#include <map>
#include <string>

namespace assets {

// An SVG text with {{NAME}} placeholders.
class SvgTemplate {
public:
    explicit SvgTemplate(std::string text) : text_(std::move(text)) {}

    // Throws std::runtime_error when a placeholder has no value, so that a typo in a
    // template never reaches a picture.
    std::string fill(const std::map<std::string, std::string>& values) const;

private:
    std::string text_;
};

}  // namespace assets
