/*
 * Keeps the pointer to the single app object and the settings that the host supplies for it. The
 * constructor and destructor maintain the pointer, while the settings sit behind one mutex. Frame
 * interval changes and functions for the engine thread are passed on to the director and its
 * scheduler.
 */
#include "platform/stage/Application.h"

#include <mutex>

#include "platform/stage/Director.h"
#include "platform/stage/Log.h"
#include "platform/stage/Scheduler.h"

namespace stage {
namespace {

Application* sharedApplication = nullptr;

struct HostSettings {
  std::mutex mutex;
  std::function<bool(const std::string&)> urlHandler;
  std::string languageCode = "en";
};

// Built on first use, so it is ready even for callers that run during static initialisation.
HostSettings& hostSettings() {
  static HostSettings settings;
  return settings;
}

}  // namespace

Application* Application::getInstance() { return sharedApplication; }

Application::Application() {
  if (sharedApplication != nullptr) Log::assertion("platform/stage/Application", "Application", __LINE__);
  sharedApplication = this;
}

Application::~Application() {
  // Only the registered instance clears the pointer, so destroying another one leaves it alone.
  if (sharedApplication == this) sharedApplication = nullptr;
}

void Application::setAnimationInterval(float interval) { Director::getInstance()->setAnimationInterval(interval); }

// The reason is ignored; the call is virtual, so an override of the one-argument form also gets
// these changes.
void Application::setAnimationInterval(float interval, IntervalReason) { setAnimationInterval(interval); }

void Application::configureSurface() {}

std::string Application::getCurrentLanguageCode() const {
  std::lock_guard lock(hostSettings().mutex);
  return hostSettings().languageCode;
}

Application::Platform Application::getTargetPlatform() const { return Platform::Linux; }

std::string Application::getVersion() const { return "1.0"; }

bool Application::openURL(const std::string& url) {
  std::function<bool(const std::string&)> handler;
  {
    std::lock_guard lock(hostSettings().mutex);
    // The handler is copied under the lock and called after it is released, because a handler that
    // calls setUrlHandler or setLanguageCode would otherwise lock the same mutex twice.
    handler = hostSettings().urlHandler;
  }
  Log::printf(Log::Info, "open URL: %s", url.c_str());
  return handler ? handler(url) : false;
}

void Application::applicationScreenSizeChanged(int, int) {}

void Application::runOnEngineThread(std::function<void()> function) {
  Director::getInstance()->getScheduler()->runOnEngineThread(std::move(function));
}

void Application::setUrlHandler(std::function<bool(const std::string&)> handler) {
  std::lock_guard lock(hostSettings().mutex);
  hostSettings().urlHandler = std::move(handler);
}

void Application::setLanguageCode(const std::string& code) {
  std::lock_guard lock(hostSettings().mutex);
  hostSettings().languageCode = code;
}

}  // namespace stage
