#pragma once

namespace stage {

// How the design resolution fits the frame.
enum class ResolutionPolicy {
  ExactFit = 0,     // stretched to the frame on both axes
  NoBorder = 1,     // uniform scale filling the frame; parts of the design may be cut off
  ShowAll = 2,      // uniform scale showing all of the design; borders may remain
  FixedHeight = 3,  // the design height fills the frame; the design width follows the frame
  FixedWidth = 4,   // the design width fills the frame; the design height follows the frame
};

}  // namespace stage
