#pragma once

namespace stage {
class GLProgramState;
}

namespace dravlon {

// The outline glow of a play button: the sprite drawn over an outline texture ("u_outline")
// tinted by a gradient that turns with time.
constexpr const char* ShapeOutlineProgramName = "quib_shape_outline_program";

// Registers the app's own shader programs with the support library's shader manager.
void initializeShaders();
// A program state of the outline program (null, with an assertion line, before initializeShaders).
stage::GLProgramState* createShapeOutlineState();

} // namespace dravlon
