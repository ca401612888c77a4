/*
 * A process-wide registry that maps names to Shader objects and forwards program requests to them.
 * addShader only stores the sources; the GL program is built when getProgram or createProgramState
 * first needs it. Both go through find, so an unknown name yields null in either case.
 */
#include "libraries/kx-library/KXShaderManager.h"

#include "libraries/kx-library/KXAssert.h"

namespace kx {

namespace {
constexpr const char* Source = "libraries/kx-library/KXShaderManager";
}

ShaderManager* ShaderManager::getInstance() {
    static ShaderManager* instance = new ShaderManager(); // lives for the whole run
    return instance;
}

void ShaderManager::addShader(const std::string& name, const std::string& vertexSource,
                              const std::string& fragmentSource) {
    // The check comes before Shader::create, so a duplicate name never constructs a second Shader,
    // which would register its own renderer listener.
    if (isAdded(name)) {
        KX_ASSERTION_LINE(Source, "addShader");
        return;
    }
    shaders_.emplace(name, Shader::create(name, vertexSource, fragmentSource));
}

bool ShaderManager::isAdded(const std::string& name) const {
    return shaders_.contains(name);
}

stage::GLProgram* ShaderManager::getProgram(const std::string& name) const {
    const Shader* shader = find(name, "getProgram");
    return shader != nullptr ? shader->getProgram() : nullptr;
}

stage::GLProgramState* ShaderManager::createProgramState(const std::string& name) const {
    const Shader* shader = find(name, "createProgramState");
    return shader != nullptr ? shader->createProgramState() : nullptr;
}

// The function argument is the calling method's name, so the assertion line points at the request
// that failed. The map keeps ownership of the returned Shader.
const Shader* ShaderManager::find(const std::string& name, const char* function) const {
    const auto found = shaders_.find(name);
    if (found == shaders_.end()) {
        KX_ASSERTION_LINE(Source, function);
        return nullptr;
    }
    return found->second.get();
}

} // namespace kx
