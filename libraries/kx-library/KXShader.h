#pragma once

#include <memory>
#include <string>

#include "platform/stage/RefPtr.h"
#include "platform/stage/EventListenerCustom.h"

namespace stage {
class GLProgram;
class GLProgramState;
} // namespace stage

namespace kx {

/// A named program of the engine's program cache, made from its two sources on first use and
/// rebuilt in place when the renderer is recreated.
class Shader {
public:
    static std::unique_ptr<Shader> create(const std::string& name, const std::string& vertexSource,
                                          const std::string& fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Null (with an assertion line) when the program cannot be made.
    stage::GLProgram* getProgram() const;
    stage::GLProgramState* createProgramState() const;
    void rebind() const;

private:
    Shader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    stage::RefPtr<stage::EventListenerCustom> listener_;
};

} // namespace kx
