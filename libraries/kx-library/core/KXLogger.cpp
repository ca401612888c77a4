/*
 * Turns printf-style calls into finished lines and hands them to a replaceable sink. Every level
 * function funnels through logArguments, which drops the line or formats it and passes it on with
 * the tag. The shared system logger is reconfigured in place, so references to it already held see
 * the new settings.
 */
#include "libraries/kx-library/core/KXLogger.h"

#include <cstdarg>

#include "libraries/kx-library/core/KXFormat.h"
#include "platform/android/AndroidLog.h"

namespace kx::core {

Logger::Logger(std::string tag) : Logger(std::move(tag), &Logger::androidLog) {}

Logger::Logger(std::string tag, Sink sink) : tag_(std::move(tag)), sink_(std::move(sink)) {}

Logger& Logger::getSystemLogger() {
  static Logger systemLogger("kx_x");
  return systemLogger;
}

void Logger::setSystemLogger(const Logger& logger) {
  Logger& systemLogger = getSystemLogger();
  systemLogger.enabled_ = logger.enabled_;
  systemLogger.tag_ = logger.tag_;
  systemLogger.sink_ = logger.sink_;
}

// The empty sink is what silences it, so setEnabled(true) does not make it write.
Logger Logger::nullLogger() { return Logger("", Sink()); }

void Logger::androidLog(const LogLevel& level, const std::string& tag, const std::string& message) {
  // The message goes in as an argument of "%s", so a percent sign in it is not read as a
  // conversion.
  stage::androidLogPrint(level.priority, tag.c_str(), "%s", message.c_str());
}

void Logger::setEnabled(bool enabled) { enabled_ = enabled; }

void Logger::logArguments(const LogLevel& level, const char* format, va_list arguments) {
  // Tested before vformat, so a dropped line costs no formatting; calling an empty std::function
  // would throw std::bad_function_call.
  if (!enabled_ || !sink_) {
    return;
  }
  sink_(level, tag_, vformat(format, arguments));
}

void Logger::log(const LogLevel& level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  logArguments(level, format, arguments);
  va_end(arguments);
}

#define KX_LOGGER_LEVEL_FUNCTION(name, level)  \
  void Logger::name(const char* format, ...) { \
    va_list arguments;                         \
    va_start(arguments, format);               \
    logArguments(level, format, arguments);    \
    va_end(arguments);                         \
  }

KX_LOGGER_LEVEL_FUNCTION(verbose, LogLevel::Verbose)
KX_LOGGER_LEVEL_FUNCTION(debug, LogLevel::Debug)
KX_LOGGER_LEVEL_FUNCTION(info, LogLevel::Info)
KX_LOGGER_LEVEL_FUNCTION(warn, LogLevel::Warn)
KX_LOGGER_LEVEL_FUNCTION(error, LogLevel::Error)
KX_LOGGER_LEVEL_FUNCTION(wtf, LogLevel::Assert)

#undef KX_LOGGER_LEVEL_FUNCTION

}  // namespace kx::core
