/*
 * Holds the GLSL sources of the built-in programs and pairs each vertex shader with a fragment
 * shader under a GLProgram name. The three textured programs share one vertex shader and differ
 * only in how the fragment shader uses the texel.
 */
#include "platform/stage/gl/Shaders.h"

#include "platform/stage/gl/GLProgram.h"

namespace stage {
namespace {

// Vertices arrive in world space, so the projection alone places them.
const char* const PositionTextureColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_PMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_PMatrix * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

// Multiplies channel by channel, so a white, opaque vertex colour leaves the texel unchanged.
const char* const PositionTextureColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The test reads the texel's own alpha before the vertex colour is applied, so fading a node does
// not change which pixels survive. At a threshold of 0.5, an alpha of exactly 0.5 is discarded.
// Discarded fragments write no depth or stencil either.
const char* const AlphaTestFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaValue;
void main() {
  vec4 color = texture2D(u_texture, v_texCoord);
  if (color.a <= u_alphaValue) discard;
  gl_FragColor = color * v_color;
}
)";

// Uses the texture as a mask: the colour comes from the vertex alone, and a vertex alpha of 0.5 on
// a texel alpha of 0.5 gives 0.25.
const char* const TextureAlphaFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = vec4(v_color.rgb, v_color.a * texture2D(u_texture, v_texCoord).a);
}
)";

// Writes no v_texCoord, so it cannot be linked with a fragment shader that reads it.
const char* const PositionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying lowp vec4 v_color;
void main() {
  gl_Position = u_PMatrix * a_position;
  v_color = a_color;
}
)";

const char* const PositionColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)";

}  // namespace

const char* positionTextureColorVertexSource() { return PositionTextureColorVertex; }

const std::vector<BuiltInShader>& builtInShaders() {
  // Built once, on the first call, and shared by all callers.
  static const std::vector<BuiltInShader> shaders = {
      {GLProgram::ShaderPositionTextureColor, PositionTextureColorVertex, PositionTextureColorFragment},
      {GLProgram::ShaderPositionTextureColorAlphaTest, PositionTextureColorVertex, AlphaTestFragment},
      {GLProgram::ShaderPositionTextureAlpha, PositionTextureColorVertex, TextureAlphaFragment},
      {GLProgram::ShaderPositionColor, PositionColorVertex, PositionColorFragment},
  };
  return shaders;
}

}  // namespace stage
