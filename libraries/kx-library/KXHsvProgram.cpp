#include "libraries/kx-library/KXHsvProgram.h"

#include "libraries/kx-library/KXShaderManager.h"
#include "platform/stage/gl/Shaders.h"

namespace kx {

namespace {

// Textures hold straight alpha, so the matrix works on the colour alone and the alpha is kept:
// a brightness offset never makes a transparent pixel visible.
const char* const HsvFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat4 u_hsv;
void main() {
  vec4 sample = texture2D(u_texture, v_texCoord);
  float alpha = sample.a;
  sample.a = 1.0;
  sample = u_hsv * sample;
  sample.a = alpha;
  gl_FragColor = sample * v_color;
}
)";

} // namespace

stage::GLProgramState* createHsvProgramState() {
    ShaderManager* shaders = ShaderManager::getInstance();
    if (!shaders->isAdded(HsvProgramName)) {
        shaders->addShader(HsvProgramName, stage::positionTextureColorVertexSource(), HsvFragment);
    }
    return shaders->createProgramState(HsvProgramName);
}

} // namespace kx
