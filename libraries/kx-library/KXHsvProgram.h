#pragma once

namespace stage {
class GLProgramState;
}

namespace kx {

/// The program that draws a texture through the colour matrix of the uniform "u_hsv".
constexpr const char* HsvProgramName = "kx_hsv_program";

/// A new state of the HSV program, registering the program on first use.
stage::GLProgramState* createHsvProgramState();

} // namespace kx
