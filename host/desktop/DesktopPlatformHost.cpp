/*
 * Answers the platform protocol mostly by forwarding to the `kx::core` functions, keeping no state
 * of its own. Two answers are local: the scale is a constant, and finishing the activity writes a
 * log line and stops nothing itself.
 */
#include "host/desktop/DesktopPlatformHost.h"

#include "libraries/kx-library/core/KXUtils.h"
#include "platform/stage/Log.h"

namespace host {

// A desktop screen is the baseline density.
float DesktopPlatformHost::getDipScale() { return 1.0f; }

std::string DesktopPlatformHost::getVersionCode() { return kx::core::getVersionCode(); }

std::string DesktopPlatformHost::getVersionName() { return kx::core::getVersionName(); }

void DesktopPlatformHost::finishActivity() { stage::Log::write(stage::Log::Info, "dravlon_host", "activity finished"); }

bool DesktopPlatformHost::isApplicationInstalled(const std::string& packageId) {
    return kx::core::isApplicationInstalled(packageId);
}

void DesktopPlatformHost::openApplication(const std::string& packageId) { kx::core::openApplication(packageId); }

} // namespace host
