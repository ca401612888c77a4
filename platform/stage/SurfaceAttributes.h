#pragma once

namespace stage {

// Bits of the rendering surface the app asks for before it is made.
struct SurfaceAttributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
};

}  // namespace stage
