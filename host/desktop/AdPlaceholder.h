#pragma once

namespace host {

// Makes the desktop ad plug-in visible: while an interstitial or a rewarded video "shows", a
// dark panel that names it covers the window and takes the touches, then goes.
void installAdPlaceholder();

}  // namespace host
