#pragma once

#include <functional>
#include <string>

namespace kx::core {

// Platform queries and the host's UI thread, over the message bridge.

// True on the host's UI thread.
bool isMainThread();

// Runs the function on the host's UI thread: at once when already there,
// else queued until the host's callback. False when the host refuses; the
// function then leaves the queue again and never runs.
bool runOnUiThread(const std::function<void()>& function);
// Returns once the function has run (rethrowing what it threw), or at once
// when the host refuses it.
void runOnUiThreadAndWait(const std::function<void()>& function);

std::string getVersionName();
std::string getVersionCode();
bool isApplicationInstalled(const std::string& applicationId);
bool openApplication(const std::string& applicationId);
bool isTablet();
bool testConnection();

std::string toString(bool value);
bool toBool(const std::string& text);
std::string toString(float value);

}  // namespace kx::core
