#pragma once

namespace quillfen::plugin::ads::admob {

// The template of a native advanced ad; passed to the plug-in as its number.
enum class NativeAdAdvancedType : int {
    AppInstall = 0,
    Content = 1,
};

} // namespace quillfen::plugin::ads::admob
