/*
 * Parses a text session into a list of commands and replays it against the view, one `beforeFrame`
 * call per frame. Parsing checks a whole line before its command is stored, so replay meets
 * well-formed commands only. Between calls the script remembers its place in the list, the frames
 * still to wait and a touch still to release.
 */
#include "host/desktop/InputScript.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventTouch.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/Image.h"

namespace host {

namespace {

// Succeeds only for exactly `count` finite numbers: "tap 240" and "tap 240 160 5" both fail.
bool readNumbers(std::istringstream& words, std::vector<double>& numbers, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    double value = 0;
    if (!(words >> value) || !std::isfinite(value)) return false;
    numbers.push_back(value);
  }
  std::string rest;
  return !(words >> rest);
}

}  // namespace

bool InputScript::parse(const std::string& text, const std::string& name, InputScript& script, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Cut before the words are read, so a screenshot's file name cannot contain '#'.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb)) continue;
    Command command;
    command.line = number;
    std::vector<double> numbers;
    bool good = true;
    if (verb == "wait") {
      command.kind = Command::Kind::Wait;
      good = readNumbers(words, numbers, 1) && numbers[0] >= 0;
      if (good) command.seconds = numbers[0];
    } else if (verb == "tap") {
      command.kind = Command::Kind::Tap;
      good = readNumbers(words, numbers, 2);
      if (good) command.point = stage::Vec2(float(numbers[0]), float(numbers[1]));
    } else if (verb == "key") {
      command.kind = Command::Kind::Key;
      std::string rest;
      good = bool(words >> command.text) && command.text == "back" && !(words >> rest);
    } else if (verb == "screenshot") {
      command.kind = Command::Kind::Screenshot;
      std::string rest;
      good = bool(words >> command.text) && !(words >> rest);
    } else if (verb == "quit") {
      std::string rest;
      // The kind stays at its default, which is Quit.
      good = !(words >> rest);
    } else {
      good = false;
    }
    if (!good) {
      error = name + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
    // Commands are appended, so those before a wrong line remain in `script` when parsing fails.
    script.commands_.push_back(command);
  }
  return true;
}

bool InputScript::load(const std::string& file, InputScript& script, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), file, script, error);
}

bool InputScript::beforeFrame(stage::GLView* view, double interval) {
  if (quit_) return false;
  // The release comes before waits and further commands, so a tap's touch has ended before
  // anything else runs.
  if (releasePending_) {
    releasePending_ = false;
    if (view != nullptr) view->touchAt(stage::EventTouch::EventCode::Ended, 0, releasePoint_);
    return true;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return true;
  }
  while (next_ < commands_.size()) {
    const Command& command = commands_[next_++];
    switch (command.kind) {
      case Command::Kind::Wait:
        // This frame is the first of the wait.
        waitFrames_ = std::lround(command.seconds / interval) - 1;
        if (waitFrames_ >= 0) return true;
        waitFrames_ = 0;
        break;
      case Command::Kind::Tap:
        if (view != nullptr) view->touchAt(stage::EventTouch::EventCode::Began, 0, command.point);
        releasePending_ = true;
        releasePoint_ = command.point;
        return true;
      case Command::Kind::Key:
        if (view != nullptr) {
          view->handleKey(stage::EventKeyboard::KeyCode::Back, true);
          view->handleKey(stage::EventKeyboard::KeyCode::Back, false);
        }
        return true;
      case Command::Kind::Screenshot:
        if (view != nullptr) {
          const std::string file = command.text;
          // The callback may run after this call returns: it owns its copy of the name, but uses
          // `this`, so the script must outlive the capture.
          view->captureNextFrame([this, file](stage::Image* image) {
            if (!image->saveToFile(file)) {
              stage::Log::printf(stage::Log::Error, "desktop: cannot write the screenshot %s", file.c_str());
              failures_.push_back(file);
            }
          });
        }
        return true;
      case Command::Kind::Quit:
        quit_ = true;
        return false;
    }
  }
  // Running out of commands is not a quit; the program goes on until something else ends it.
  return true;
}

}  // namespace host
