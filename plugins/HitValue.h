#pragma once

#include <sstream>
#include <string>

namespace quillfen::plugin::analytics {

// A float in a hit as a default text stream writes it: 1.5 is "1.5", 2.0 is "2".
inline std::string toHitText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace quillfen::plugin::analytics
