/*
 * Prints log messages to standard error and hands a copy to every live capture. Both ways of
 * printing end in one shared step that builds the whole line first, then writes and records it
 * under a global lock. Captures join and leave a shared list under that same lock. Each capture
 * also guards its own lines with a second lock, which is taken after the global one while a line
 * is recorded.
 */
#include "platform/android/AndroidLog.h"

#include <algorithm>
#include <cstdio>

namespace stage {
namespace {

// Guards the list of captures and keeps the lines of several threads whole.
std::mutex& logMutex() {
  // A function-local static is built on first use, so logging from another static object's
  // constructor finds it ready.
  static std::mutex mutex;
  return mutex;
}

std::vector<LogCapture*>& activeCaptures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

char priorityLetter(int priority) {
  static constexpr char letters[] = "VDIWEF";
  if (priority < LogVerbose || priority > LogAssert) {
    return '?';
  }
  // LogError is 6, and 6 - 2 = 4 picks 'E'; LogAssert gives index 5, 'F'.
  return letters[priority - LogVerbose];
}

void emit(int priority, const char* tag, std::string_view text) {
  LogLine line{priority, tag == nullptr ? std::string() : std::string(tag), std::string(text)};
  std::string printed;
  printed.reserve(line.tag.size() + line.text.size() + 4);
  printed += priorityLetter(priority);
  printed += '/';
  printed += line.tag;
  printed += ": ";
  printed += line.text;
  printed += '\n';
  std::lock_guard lock(logMutex());
  std::fwrite(printed.data(), 1, printed.size(), stderr);
  // The lock is still held here, so a capture on another thread cannot leave the list halfway
  // through the walk.
  for (LogCapture* capture : activeCaptures()) {
    capture->record(line);
  }
}

}  // namespace

int androidLogVPrint(int priority, const char* tag, const char* format, va_list arguments) {
  if (format == nullptr) {
    return androidLogWrite(priority, tag, "");
  }
  va_list measuring;
  va_copy(measuring, arguments);
  // This pass only measures. Formatting uses up a va_list, so each pass works on its own copy.
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length < 0) {
    emit(priority, tag, "(unformattable log message)");
    return length;
  }
  // The extra byte takes the terminating null that vsnprintf writes; the resize below drops it.
  // For "abc" the buffer has 4 bytes and ends with 3.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  va_list writing;
  va_copy(writing, arguments);
  std::vsnprintf(text.data(), text.size(), format, writing);
  va_end(writing);
  text.resize(static_cast<size_t>(length));
  emit(priority, tag, text);
  return length;
}

int androidLogPrint(int priority, const char* tag, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = androidLogVPrint(priority, tag, format, arguments);
  va_end(arguments);
  return result;
}

int androidLogWrite(int priority, const char* tag, const char* text) {
  const std::string_view message = text == nullptr ? std::string_view() : std::string_view(text);
  emit(priority, tag, message);
  return static_cast<int>(message.size());
}

LogCapture::LogCapture() {
  std::lock_guard lock(logMutex());
  activeCaptures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(logMutex());
  auto& captures = activeCaptures();
  // Removal goes by address, so nested captures may end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::record(const LogLine& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  // The caller gets a copy and can walk it while other threads keep logging.
  return lines_;
}

std::vector<LogLine> LogCapture::linesWithTag(std::string_view tag) const {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> matching;
  std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(matching),
               [tag](const LogLine& line) { return line.tag == tag; });
  return matching;
}

bool LogCapture::contains(std::string_view tag, std::string_view textPart) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.tag == tag && line.text.find(textPart) != std::string::npos;
  });
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace stage
