/*
 * Ties a cached GL program to a name and to the two sources that can build it again. getProgram
 * asks the shared program cache first and builds only on a miss, and createProgramState goes
 * through it. A listener registered in the constructor calls rebind when the renderer is
 * recreated, which is why the sources are kept for the object's whole life.
 */
#include "libraries/kx-library/KXShader.h"

#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/GLProgramState.h"

namespace kx {

namespace {
constexpr const char* Source = "libraries/kx-library/KXShader";
}

std::unique_ptr<Shader> Shader::create(const std::string& name, const std::string& vertexSource,
                                       const std::string& fragmentSource) {
    return std::unique_ptr<Shader>(new Shader(name, vertexSource, fragmentSource));
}

Shader::Shader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource)
    : name_(name), vertexSource_(vertexSource), fragmentSource_(fragmentSource) {
    // The callback captures a bare this, so the destructor has to remove the listener; otherwise a
    // later renderer event would call rebind on a destroyed object.
    listener_ = stage::EventListenerCustom::create(stage::Director::EventRendererRecreated,
                                                   [this](stage::EventCustom*) { rebind(); });
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), -1);
}

Shader::~Shader() {
    stage::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

stage::GLProgram* Shader::getProgram() const {
    stage::GLProgramCache* cache = stage::GLProgramCache::getInstance();
    // The lookup uses the name alone, so a program already cached under it is returned whatever
    // sources this object holds.
    if (stage::GLProgram* program = cache->getGLProgram(name_)) {
        return program;
    }
    stage::GLProgram* program = stage::GLProgram::createWithByteArrays(vertexSource_.c_str(), fragmentSource_.c_str());
    if (program == nullptr) {
        KX_ASSERTION_LINE(Source, "getProgram");
        return nullptr;
    }
    cache->addGLProgram(program, name_);
    return program;
}

stage::GLProgramState* Shader::createProgramState() const {
    stage::GLProgram* program = getProgram();
    return program != nullptr ? stage::GLProgramState::create(program) : nullptr;
}

// Refills the cached GLProgram object instead of replacing it, so pointers handed out earlier
// refer to the rebuilt program. When nothing is cached under the name there is nothing to rebuild,
// and the next getProgram builds from the sources.
void Shader::rebind() const {
    stage::GLProgram* program = stage::GLProgramCache::getInstance()->getGLProgram(name_);
    if (program == nullptr) {
        return;
    }
    program->reset();
    program->initWithByteArrays(vertexSource_.c_str(), fragmentSource_.c_str());
    program->link();
    program->updateUniforms();
}

} // namespace kx
