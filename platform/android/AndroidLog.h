#pragma once

#include <cstdarg>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The desktop's stand-in for the phone's system log: one line per call on
// standard error, in the shape "E/tag: message".
namespace stage {

// The phone's log priorities; the print functions take them as plain ints
// because that is how code written for the phone passes them.
enum LogPriority : int {
  LogVerbose = 2,
  LogDebug = 3,
  LogInfo = 4,
  LogWarn = 5,
  LogError = 6,
  LogAssert = 7,
};

// Formats the message printf-style and writes it as one line. Returns the
// number of bytes of the message, or a negative value when the format fails
// (the line then says so instead of the message).
int androidLogPrint(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int androidLogVPrint(int priority, const char* tag, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));
// Writes the text as it stands (no formatting).
int androidLogWrite(int priority, const char* tag, const char* text);

struct LogLine {
  int priority = 0;
  std::string tag;
  std::string text;

  bool operator==(const LogLine&) const = default;
};

// Records every line logged, from any thread, while it lives; lines still
// reach standard error. Captures may nest; each one sees every line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  std::vector<LogLine> linesWithTag(std::string_view tag) const;
  // True when a line with this tag has a text containing the given part.
  bool contains(std::string_view tag, std::string_view textPart) const;
  void clear();

  void record(const LogLine& line);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace stage
