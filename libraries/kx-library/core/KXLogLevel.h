#pragma once

#include <string_view>

namespace kx::core {

// A log level: the phone log's priority and the level's own text.
struct LogLevel {
  int priority;
  std::string_view text;

  static const LogLevel Verbose;
  static const LogLevel Debug;
  static const LogLevel Info;
  static const LogLevel Warn;
  static const LogLevel Error;
  static const LogLevel Assert;
};

inline constexpr LogLevel LogLevel::Verbose{2, "[VERBOSE]"};
inline constexpr LogLevel LogLevel::Debug{3, "[DEBUG]"};
inline constexpr LogLevel LogLevel::Info{4, "[INFO]"};
inline constexpr LogLevel LogLevel::Warn{5, "[WARN]"};
inline constexpr LogLevel LogLevel::Error{6, "[ERROR]"};
inline constexpr LogLevel LogLevel::Assert{7, "[ASSERT]"};

}  // namespace kx::core
