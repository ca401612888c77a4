/*
 * Holds one reference to each named program and fills itself with the built-in shaders when
 * constructed. Lookups return the stored pointer without retaining it, so a caller that must
 * outlast a removal or replacement retains it.
 */
#include "platform/stage/gl/GLProgramCache.h"

#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/Shaders.h"

namespace stage {

GLProgramCache* GLProgramCache::getInstance() {
  static GLProgramCache* cache = new GLProgramCache();  // lives for the whole process
  return cache;
}

GLProgramCache::GLProgramCache() { loadDefaultGLPrograms(); }

void GLProgramCache::loadDefaultGLPrograms() {
  for (const BuiltInShader& shader : builtInShaders()) {
    if (GLProgram* program = GLProgram::createWithByteArrays(shader.vertex, shader.fragment))
      addGLProgram(program, shader.name);
  }
}

// Rebuilds the existing objects in place, so pointers and states that already refer to them stay
// valid. A built-in name that was removed is skipped, not added again.
void GLProgramCache::reloadDefaultGLPrograms() {
  for (const BuiltInShader& shader : builtInShaders()) {
    GLProgram* program = getGLProgram(shader.name);
    if (program == nullptr) continue;
    program->reset();
    program->initWithByteArrays(shader.vertex, shader.fragment);
    program->link();
    program->updateUniforms();
  }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
  auto found = programs_.find(name);
  return found == programs_.end() ? nullptr : found->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
  if (program == nullptr) return;
  // Retained before the old entry is released, so adding the same program again under its name
  // cannot destroy it.
  program->retain();
  auto found = programs_.find(name);
  if (found != programs_.end()) {
    found->second->release();
    found->second = program;
  } else {
    programs_.emplace(name, program);
  }
}

void GLProgramCache::removeGLProgram(const std::string& name) {
  auto found = programs_.find(name);
  if (found == programs_.end()) return;
  found->second->release();
  programs_.erase(found);
}

}  // namespace stage
