/*
 * Compiles and links shader sources, and rebuilds them when the GL context changes.
 * createWithByteArrays() stores the sources and links; with no context, the real build waits for
 * use(). build() records the context generation in builtInContext_, and isReady(), use() and the
 * destructor compare it with the current one to tell whether the GL names still mean anything.
 * After a link, updateUniforms() fills the table that location lookups and the built-in uploads
 * read. The setters write to whichever program is current, so use() must come first.
 */
#include "platform/stage/gl/GLProgram.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <vector>

#include "platform/stage/Log.h"
#include "platform/stage/gl/GLSurface.h"

namespace stage {
namespace {

// The buffer has at least one zeroed char, so an object without a log gives an empty string.
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, GLsizei(text.size()), nullptr, text.data());
  else
    glGetShaderInfoLog(object, GLsizei(text.size()), nullptr, text.data());
  return text.data();
}

// The clock starts at the first call, not at process start, so the first result is close to 0.
float secondsSinceStart() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Without a context this succeeds for any non-empty vertex source, and compile errors surface only
// at the first use(). The result is autoreleased, so a caller that keeps it must retain it.
GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
  auto* program = new GLProgram();
  if (!program->initWithByteArrays(vertexSource, fragmentSource) || !program->link()) {
    program->release();
    return nullptr;
  }
  program->updateUniforms();
  program->autorelease();
  return program;
}

GLProgram::~GLProgram() {
  // GL names are deleted only in the context generation that made them; in a newer one the same
  // numbers could belong to other objects.
  if (builtInContext_ != 0 && builtInContext_ == GLSurface::currentGeneration()) {
    if (program_ != 0) glDeleteProgram(program_);
    if (vertexShader_ != 0) glDeleteShader(vertexShader_);
    if (fragmentShader_ != 0) glDeleteShader(fragmentShader_);
  }
}

// Clears the names without deleting anything in GL. The sources and the last error log stay, which
// lets build() start here and compile again.
void GLProgram::reset() {
  program_ = vertexShader_ = fragmentShader_ = 0;
  builtInContext_ = 0;
  failed_ = false;
  uniforms_.clear();
  pMatrix_ = mvMatrix_ = mvpMatrix_ = time_ = sampler_ = -1;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
  if (vertexSource == nullptr || fragmentSource == nullptr) return false;
  reset();
  // Both texts are copied, so the caller's buffers may go away before a later rebuild.
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  return true;
}

GLuint GLProgram::compile(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    errorLog_ = infoLog(shader, false);
    Log::printf(Log::Error, "GLProgram: the %s stage does not compile: %s",
                kind == GL_VERTEX_SHADER ? "vertex" : "fragment", errorLog_.c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool GLProgram::link() {
  if (GLSurface::currentGeneration() == 0)
    return !vertexSource_.empty();  // built at first use, once there is a context
  return build();
}

bool GLProgram::build() {
  reset();
  vertexShader_ = compile(GL_VERTEX_SHADER, vertexSource_);
  // The fragment stage is compiled only once the vertex stage has succeeded, so errorLog_ holds
  // the first failure.
  fragmentShader_ = vertexShader_ != 0 ? compile(GL_FRAGMENT_SHADER, fragmentSource_) : 0;
  if (vertexShader_ == 0 || fragmentShader_ == 0) {
    if (vertexShader_ != 0) glDeleteShader(vertexShader_);
    vertexShader_ = 0;
    failed_ = true;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertexShader_);
  glAttachShader(program_, fragmentShader_);
  // Bindings take effect at the next link, so they must precede glLinkProgram; otherwise the
  // linker picks the locations.
  glBindAttribLocation(program_, AttributePosition, AttributeNamePosition);
  glBindAttribLocation(program_, AttributeColor, AttributeNameColor);
  glBindAttribLocation(program_, AttributeTexCoord, AttributeNameTexCoord);
  glLinkProgram(program_);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  // Recorded before the link result is checked: after a failed link, use() sees the same
  // generation with failed_ set and returns false without linking again. A new generation gets a
  // fresh attempt.
  builtInContext_ = GLSurface::currentGeneration();
  if (!linked) {
    errorLog_ = infoLog(program_, true);
    Log::printf(Log::Error, "GLProgram: the program does not link: %s", errorLog_.c_str());
    glDeleteProgram(program_);
    glDeleteShader(vertexShader_);
    glDeleteShader(fragmentShader_);
    program_ = vertexShader_ = fragmentShader_ = 0;
    failed_ = true;
    return false;
  }
  updateUniforms();
  return true;
}

void GLProgram::updateUniforms() {
  if (program_ == 0) return;
  uniforms_.clear();
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char name[256] = {0};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, GLuint(index), sizeof name, nullptr, &size, &type, name);
    std::string key = name;
    // GL reports an array as "name[0]"; it is stored as "name", so callers look it up without the
    // index. The location is still queried with the full reported name.
    if (auto bracket = key.find('['); bracket != std::string::npos) key.erase(bracket);
    uniforms_[key] = Uniform{glGetUniformLocation(program_, name), size, type, key};
  }
  pMatrix_ = getUniformLocation(UniformNamePMatrix);
  mvMatrix_ = getUniformLocation(UniformNameMVMatrix);
  mvpMatrix_ = getUniformLocation(UniformNameMVPMatrix);
  time_ = getUniformLocation(UniformNameTime);
  sampler_ = getUniformLocation(UniformNameSampler);
  // glUniform1i writes to the current program, so this one is made current first, and it stays
  // current on return.
  glUseProgram(program_);
  if (sampler_ >= 0) glUniform1i(sampler_, 0);
}

bool GLProgram::isReady() const { return program_ != 0 && builtInContext_ == GLSurface::currentGeneration(); }

bool GLProgram::use() {
  if (GLSurface::currentGeneration() == 0) return false;
  if (!isReady()) {
    if (builtInContext_ == GLSurface::currentGeneration() && failed_) return false;
    if (!build()) return false;
  }
  glUseProgram(program_);
  return true;
}

// Gives -1 for a name that is not active in the linked program, including one the linker dropped
// as unused; the setters skip negative locations.
int GLProgram::getUniformLocation(const std::string& name) const {
  auto found = uniforms_.find(name);
  return found == uniforms_.end() ? -1 : found->second.location;
}

const GLProgram::Uniform* GLProgram::getUniform(const std::string& name) const {
  auto found = uniforms_.find(name);
  return found == uniforms_.end() ? nullptr : &found->second;
}

// Expects the program to be current and both matrices to be 16 floats in column-major order.
void GLProgram::setUniformsForBuiltins(const float* projection, const float* modelView) const {
  if (pMatrix_ >= 0) glUniformMatrix4fv(pMatrix_, 1, GL_FALSE, projection);
  if (mvMatrix_ >= 0) glUniformMatrix4fv(mvMatrix_, 1, GL_FALSE, modelView);
  if (mvpMatrix_ >= 0) {
    float product[16];
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) {
        // Computes projection * modelView. For column 3, row 0, elements 0, 4, 8 and 12 of
        // projection are multiplied by elements 12 to 15 of modelView, and the sum goes to index
        // 12.
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelView[column * 4 + k];
        product[column * 4 + row] = sum;
      }
    glUniformMatrix4fv(mvpMatrix_, 1, GL_FALSE, product);
  }
  if (time_ >= 0) {
    float t = secondsSinceStart();
    // At t = 2 seconds the shader receives (0.2, 2, 4, 8).
    glUniform4f(time_, t / 10.f, t, t * 2.f, t * 4.f);
  }
}

void GLProgram::setUniformLocationWith1i(int location, int value) const {
  if (location >= 0) glUniform1i(location, value);
}

void GLProgram::setUniformLocationWith1f(int location, float value) const {
  if (location >= 0) glUniform1f(location, value);
}

void GLProgram::setUniformLocationWith2f(int location, float x, float y) const {
  if (location >= 0) glUniform2f(location, x, y);
}

void GLProgram::setUniformLocationWith3f(int location, float x, float y, float z) const {
  if (location >= 0) glUniform3f(location, x, y, z);
}

void GLProgram::setUniformLocationWith4f(int location, float x, float y, float z, float w) const {
  if (location >= 0) glUniform4f(location, x, y, z, w);
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned count) const {
  if (location >= 0) glUniformMatrix4fv(location, GLsizei(count), GL_FALSE, matrices);
}

}  // namespace stage
