/*
 * Sends each line to the system log and then to an optional hook shared by the whole process. The
 * printf-style and assertion helpers build their text and end in write, so the hook receives their
 * lines too.
 */
#include "platform/stage/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidLog.h"

namespace stage {
namespace {

struct SinkHolder {
  std::mutex mutex;
  Log::Sink sink;
};

SinkHolder& sinkHolder() {
  static SinkHolder holder;
  return holder;
}

}  // namespace

void Log::write(int priority, std::string_view tag, std::string_view text) {
  const std::string tagText(tag);
  const std::string lineText(text);
  androidLogWrite(priority, tagText.c_str(), lineText.c_str());
  // The hook is copied under the lock and called outside it, so it may itself log or call setSink
  // without deadlocking on the mutex.
  Sink sink;
  {
    std::lock_guard lock(sinkHolder().mutex);
    sink = sinkHolder().sink;
  }
  if (sink) sink(priority, tagText, lineText);
}

void Log::printf(int priority, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list copy;
  // Measuring uses up a va_list, so it runs on a copy and the original stays usable for the second
  // pass; a text of 3 characters gets 4 bytes.
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buffer(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  va_end(arguments);
  write(priority, EngineTag, buffer.data());
}

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(sinkHolder().mutex);
  std::swap(sinkHolder().sink, sink);
  return sink;
}

void Log::assertion(std::string_view sourcePath, std::string_view function, int line) {
  write(Error, AssertTag,
        std::string(sourcePath) + " function:" + std::string(function) + " line:" + std::to_string(line));
}

}  // namespace stage
