#pragma once

#include <functional>
#include <string>

namespace stage {

// The base of the app object that the engine drives: `launch` once when the engine is ready,
// then `enterBackground` and `enterForeground` as the app leaves and returns. One instance.
class Application {
 public:
  enum class IntervalReason { ByEngine, BySystem, BySceneChange, ByDirectorCall };
  enum class Platform { Linux, Android };

  static Application* getInstance();
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual void setAnimationInterval(float interval);
  virtual void setAnimationInterval(float interval, IntervalReason reason);
  // Called before the rendering surface is made; set its bits with View::setSurfaceAttributes.
  virtual void configureSurface();
  // Two-letter language code of the system ("en" unless the host says otherwise).
  virtual std::string getCurrentLanguageCode() const;
  virtual Platform getTargetPlatform() const;
  virtual std::string getVersion() const;
  // Hands the URL to the host's handler; false when there is none.
  virtual bool openURL(const std::string& url);
  virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

  // Runs `function` on the engine thread at the next frame; safe from any thread.
  static void runOnEngineThread(std::function<void()> function);
  // Host side: who opens URLs and which language the system has.
  static void setUrlHandler(std::function<bool(const std::string&)> handler);
  static void setLanguageCode(const std::string& code);
};

}  // namespace stage
