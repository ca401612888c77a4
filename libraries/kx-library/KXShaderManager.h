#pragma once

#include <map>
#include <memory>
#include <string>

#include "libraries/kx-library/KXShader.h"

namespace kx {

/// The named shader programs of the library and the app.
class ShaderManager {
public:
    static ShaderManager* getInstance();

    /// A name added already keeps its first sources (with an assertion line).
    void addShader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    bool isAdded(const std::string& name) const;
    /// Null (with an assertion line) for a name never added.
    stage::GLProgram* getProgram(const std::string& name) const;
    stage::GLProgramState* createProgramState(const std::string& name) const;

private:
    ShaderManager() = default;
    const Shader* find(const std::string& name, const char* function) const;

    std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

} // namespace kx
