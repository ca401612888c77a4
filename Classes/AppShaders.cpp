#include "Classes/AppShaders.h"

#include "libraries/kx-library/KXShaderManager.h"
#include "platform/stage/gl/Shaders.h"

namespace dravlon {

namespace {

// Where the outline texture is opaque enough, a colour that runs around the texture with time
// shows through; elsewhere the sprite itself.
const char* const ShapeOutlineFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_outline;
uniform vec4 u_time;
void main() {
  vec4 sprite = texture2D(u_texture, v_texCoord) * v_color;
  float outline = texture2D(u_outline, v_texCoord).a;
  float angle = u_time.y;
  vec2 direction = vec2(cos(angle), sin(angle));
  float t = clamp(dot(v_texCoord - vec2(0.5), direction) + 0.5, 0.0, 1.0);
  vec3 glow = mix(vec3(1.0, 0.85, 0.2), vec3(1.0, 0.3, 0.6), t);
  float shown = step(0.6, outline) * (1.0 - sprite.a);
  gl_FragColor = mix(sprite, vec4(glow, 1.0), shown);
}
)";

} // namespace

void initializeShaders() {
    kx::ShaderManager::getInstance()->addShader(ShapeOutlineProgramName, stage::positionTextureColorVertexSource(),
                                                ShapeOutlineFragment);
}

stage::GLProgramState* createShapeOutlineState() {
    return kx::ShaderManager::getInstance()->createProgramState(ShapeOutlineProgramName);
}

} // namespace dravlon
