#pragma once

#include <functional>
#include <string>

#include "libraries/kx-library/core/KXLogLevel.h"

namespace kx::core {

// A levelled, printf-style logger with a tag and a sink. It has no lock: its
// sink must be safe to call from several threads (the phone log is).
class Logger {
 public:
  using Sink = std::function<void(const LogLevel& level, const std::string& tag, const std::string& message)>;

  // Writes to the phone log.
  explicit Logger(std::string tag);
  Logger(std::string tag, Sink sink);

  // The library's own logger, tag "kx_x", made on first use.
  static Logger& getSystemLogger();
  // Copies the enabled flag, the tag and the sink into the system logger.
  static void setSystemLogger(const Logger& logger);
  // Writes nothing.
  static Logger nullLogger();

  // The phone log's sink: one line with the level's priority and the tag.
  static void androidLog(const LogLevel& level, const std::string& tag, const std::string& message);

  void setEnabled(bool enabled);

  void log(const LogLevel& level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void verbose(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void info(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void warn(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void error(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void wtf(const char* format, ...) __attribute__((format(printf, 2, 3)));

 private:
  void logArguments(const LogLevel& level, const char* format, va_list arguments)
      __attribute__((format(printf, 3, 0)));

  bool enabled_ = true;
  std::string tag_;
  Sink sink_;
};

}  // namespace kx::core
