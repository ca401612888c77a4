#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stage {

// The engine's log: lines go to the system log (platform/android's stand-in, where
// stage::LogCapture records them in tests). Priorities follow it: 2 verbose .. 6 error, 7 fatal.
class Log {
 public:
  using Sink = std::function<void(int priority, const std::string& tag, const std::string& text)>;

  static constexpr int Verbose = 2;
  static constexpr int Debug = 3;
  static constexpr int Info = 4;
  static constexpr int Warn = 5;
  static constexpr int Error = 6;
  static constexpr int Fatal = 7;
  // The tag of assertion lines: "<source path without extension> function:<function> line:<line>".
  static constexpr const char* AssertTag = "stage_assert";
  // The tag of the engine's own lines.
  static constexpr const char* EngineTag = "stage";

  static void write(int priority, std::string_view tag, std::string_view text);
  // printf-style convenience for the engine's own lines.
  static void printf(int priority, const char* format, ...) __attribute__((format(printf, 2, 3)));
  // One assertion line at error priority; execution continues.
  static void assertion(std::string_view sourcePath, std::string_view function, int line);
  // Installs a hook that also receives every engine line (after the system log); returns the
  // previous one. An empty hook removes it.
  static Sink setSink(Sink sink);
};

}  // namespace stage
