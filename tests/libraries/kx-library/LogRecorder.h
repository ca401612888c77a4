/*
 * Swaps the log sink for one that stores each line, and puts the former sink back at the end of
 * its life. Recorders that overlap must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/stage/Log.h"

/// Records the engine's log lines while it lives.
class LogRecorder {
public:
    LogRecorder()
        : previous_(stage::Log::setSink([this](int priority, const std::string& tag, const std::string& text) {
              lines.push_back({priority, tag, text});
          })) {}
    // The installed sink points to this object and must not outlive it.
    ~LogRecorder() { stage::Log::setSink(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    struct Line {
        int priority;
        std::string tag;
        std::string text;
    };

    bool contains(const std::string& tag, const std::string& part) const {
        for (const Line& line : lines) {
            if (line.tag == tag && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared before previous_, whose initialiser installs the sink that writes here.
    std::vector<Line> lines;

private:
    stage::Log::Sink previous_;
};
