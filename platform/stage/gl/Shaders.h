#pragma once

#include <vector>

namespace stage {

struct BuiltInShader {
  const char* name;
  const char* vertex;
  const char* fragment;
};

// The sources of the engine's own programs, by the names of GLProgram.
const std::vector<BuiltInShader>& builtInShaders();

// The vertex source of the engine's textured programs (a_position, a_color and a_texCoord in
// world space, v_color and v_texCoord out), for other programs that draw textured quads.
const char* positionTextureColorVertexSource();

}  // namespace stage
