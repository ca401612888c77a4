/*
 * Strips the outer underscores from member names and logs a failed match under the binding
 * function's own source and line.
 */
#include "Classes/common/MemberBinding.h"

#include "platform/stage/Log.h"

namespace dravlon {

std::string_view MemberBinding::designerName(std::string_view memberName) {
    const auto first = memberName.find_first_not_of('_');
    if (first == std::string_view::npos) {
        return {};
    }
    // Inner underscores stay: "_my_label_" has first 1 and last 8, which gives the 8 characters
    // "my_label". The result points into the caller's characters and must not outlive them.
    const auto last = memberName.find_last_not_of('_');
    return memberName.substr(first, last - first + 1);
}

void MemberBinding::reportMismatch() const {
    stage::Log::assertion(site_.source, site_.function, site_.line);
}

} // namespace dravlon
