#include "platform/stage/Log.h"

#include <cstdarg>
#include <string>

#include "platform/android/AndroidLog.h"

namespace stage {

void Log::write(int priority, std::string_view tag, std::string_view text) {
  androidLogWrite(priority, std::string(tag).c_str(), std::string(text).c_str());
}

void Log::printf(int priority, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  androidLogVPrint(priority, EngineTag, format, arguments);
  va_end(arguments);
}

void Log::assertion(std::string_view sourcePath, std::string_view function, int line) {
  write(Error, AssertTag,
        std::string(sourcePath) + " function:" + std::string(function) + " line:" + std::to_string(line));
}

}  // namespace stage
