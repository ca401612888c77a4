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

}  // namespace stage
