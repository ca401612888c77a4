#pragma once

#include <map>
#include <string>

namespace stage {

class GLProgram;

// Programs by name: the engine's own (loaded on first use) and those the program adds.
class GLProgramCache {
 public:
  static GLProgramCache* getInstance();

  // The program of that name, or null.
  GLProgram* getGLProgram(const std::string& name) const;
  // Stores (and retains) the program under the name, replacing an earlier one.
  void addGLProgram(GLProgram* program, const std::string& name);
  void removeGLProgram(const std::string& name);
  // Builds the engine's programs again from their sources (after a new context).
  void reloadDefaultGLPrograms();

 private:
  GLProgramCache();
  void loadDefaultGLPrograms();

  std::map<std::string, GLProgram*> programs_;
};

}  // namespace stage
