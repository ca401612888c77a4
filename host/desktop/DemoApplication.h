#pragma once

#include "platform/stage/Application.h"

namespace host {

// Stands in for the app until it exists: opens the view as the app does (480 x 320 at fixed
// height, content scale 2) and runs the demonstration scene.
class DemoApplication : public stage::Application {
 public:
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
  void configureSurface() override;
};

}  // namespace host
