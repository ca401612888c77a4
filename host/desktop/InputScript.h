#pragma once

#include <string>
#include <vector>

#include "platform/stage/Vec2.h"

namespace stage {
class GLView;
}

namespace host {

// A replayable session for the desktop program: one command a line, run frame by frame.
//
//     # comments and empty lines are skipped
//     wait 2.5            let 2.5 s of frames pass (at the app's frame interval)
//     tap 240 160         press and release at a point of the design resolution (480 x 320)
//     key back            the device's back key
//     screenshot a.png    keep the next drawn frame as a PNG
//     quit                end the program
//
// A tap takes two frames: the press in one, the release in the next.
class InputScript {
 public:
  struct Command {
    enum class Kind { Wait, Tap, Key, Screenshot, Quit };
    Kind kind = Kind::Quit;
    double seconds = 0;     // Wait
    stage::Vec2 point;      // Tap
    std::string text;       // Key (its name), Screenshot (the file)
    int line = 0;
  };

  // Reads the script; false with the reason in `error` ("FILE:LINE: ...") when a line is wrong.
  static bool parse(const std::string& text, const std::string& name, InputScript& script, std::string& error);
  static bool load(const std::string& file, InputScript& script, std::string& error);

  // Runs what is due before the next frame of `interval` seconds: input goes to the view, a
  // screenshot is asked of it. False once the script has quit.
  bool beforeFrame(stage::GLView* view, double interval);
  bool finished() const { return next_ >= commands_.size() && !releasePending_; }
  // Screenshots that could not be written.
  const std::vector<std::string>& failures() const { return failures_; }

  const std::vector<Command>& commands() const { return commands_; }

 private:
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  long waitFrames_ = 0;
  bool releasePending_ = false;
  stage::Vec2 releasePoint_;
  bool quit_ = false;
  std::vector<std::string> failures_;
};

}  // namespace host
