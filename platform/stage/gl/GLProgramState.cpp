/*
 * Keeps uniform values by name for one program and uploads them together at draw time. Setters
 * only store, replacing any earlier value of that name; apply() makes the program current, fills
 * the built-ins and then sends each stored value its shader declares. A state retains its program
 * and the textures in its slots. States from the getOrCreate functions are shared per program, so
 * a value set on one reaches everything drawn with it.
 */
#include "platform/stage/gl/GLProgramState.h"

#include <unordered_map>

#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/Texture2D.h"

namespace stage {
namespace {

// Allocated once and never destroyed, so the shared states are not torn down during static
// destruction.
std::unordered_map<GLProgram*, GLProgramState*>& sharedStates() {
  static auto* states = new std::unordered_map<GLProgram*, GLProgramState*>();
  return *states;
}

}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
  if (program == nullptr) return nullptr;
  auto* state = new GLProgramState();
  state->setGLProgram(program);
  state->autorelease();
  return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
  return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  if (program == nullptr) return nullptr;
  // operator[] inserts a null entry for a new program, and the reference lets the code below fill
  // it in place. The state retains the program, so the address used as key cannot be reused while
  // the state holds it.
  GLProgramState*& shared = sharedStates()[program];
  if (shared == nullptr) {
    shared = new GLProgramState();  // kept for the whole process
    shared->setGLProgram(program);
  }
  return shared;
}

GLProgramState::~GLProgramState() {
  for (auto& [name, uniform] : uniforms_)
    if (auto* slot = std::get_if<TextureSlot>(&uniform.value); slot != nullptr && slot->texture != nullptr)
      slot->texture->release();
  if (program_ != nullptr) program_->release();
}

void GLProgramState::setGLProgram(GLProgram* program) {
  // Retaining first keeps the program alive when the same one is set again.
  if (program != nullptr) program->retain();
  if (program_ != nullptr) program_->release();
  program_ = program;
}

// Takes over the reference a TextureSlot carries: setUniformTexture() retains the new texture
// before calling, and the replaced one is released here. That order makes setting the same texture
// twice harmless.
void GLProgramState::set(const std::string& name, Value value) {
  Uniform& uniform = uniforms_[name];
  if (auto* old = std::get_if<TextureSlot>(&uniform.value); old != nullptr && old->texture != nullptr)
    old->texture->release();
  uniform.name = name;
  uniform.value = std::move(value);
}

void GLProgramState::setUniformInt(const std::string& name, int value) { set(name, value); }
void GLProgramState::setUniformFloat(const std::string& name, float value) { set(name, value); }
void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) { set(name, value); }
void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) { set(name, value); }
void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) { set(name, value); }
void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) { set(name, value); }
void GLProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
  set(name, std::move(callback));
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
  auto existing = uniforms_.find(name);
  unsigned unit = 0;
  if (existing != uniforms_.end())
    if (auto* slot = std::get_if<TextureSlot>(&existing->second.value)) unit = slot->unit;
  // Zero means no unit has been assigned yet. With nextTextureUnit_ at 3, a new name gets unit 3
  // and the counter moves to 4; setting another texture under that name keeps 3. A name that held
  // another kind of value in between gets a new unit.
  if (unit == 0) unit = nextTextureUnit_++;
  if (texture != nullptr) texture->retain();
  set(name, TextureSlot{texture, unit});
}

const GLProgramState::Uniform* GLProgramState::getUniform(const std::string& name) const {
  auto found = uniforms_.find(name);
  return found == uniforms_.end() ? nullptr : &found->second;
}

// Returns false, with nothing uploaded, when there is no program or it cannot be built. Stored
// values go out after the built-ins, so one stored under a built-in name wins.
bool GLProgramState::apply(const Mat4& projection, const Mat4& modelView) const {
  if (program_ == nullptr || !program_->use()) return false;
  program_->setUniformsForBuiltins(projection.m.data(), modelView.m.data());
  for (const auto& [name, stored] : uniforms_) {
    // Looked up on each apply, because a rebuild in a new context can move the locations. Names
    // the shader does not use are skipped, and their callbacks are not run.
    const int location = program_->getUniformLocation(name);
    if (location < 0) continue;
    // A temporary handed to callbacks, with the name and current location but a default value;
    // changes to it do not reach the stored uniform.
    Uniform uniform{name, location, {}};
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int>) {
            program_->setUniformLocationWith1i(location, value);
          } else if constexpr (std::is_same_v<T, float>) {
            program_->setUniformLocationWith1f(location, value);
          } else if constexpr (std::is_same_v<T, Vec2>) {
            program_->setUniformLocationWith2f(location, value.x, value.y);
          } else if constexpr (std::is_same_v<T, Vec3>) {
            program_->setUniformLocationWith3f(location, value[0], value[1], value[2]);
          } else if constexpr (std::is_same_v<T, Vec4>) {
            program_->setUniformLocationWith4f(location, value[0], value[1], value[2], value[3]);
          } else if constexpr (std::is_same_v<T, Mat4>) {
            program_->setUniformLocationWithMatrix4fv(location, value.m.data(), 1);
          } else if constexpr (std::is_same_v<T, TextureSlot>) {
            // The sampler is pointed at the unit only when the texture was bound there; otherwise
            // it keeps its earlier value.
            if (value.texture != nullptr && value.texture->bind(value.unit))
              program_->setUniformLocationWith1i(location, int(value.unit));
          } else if constexpr (std::is_same_v<T, UniformCallback>) {
            if (value) value(program_, &uniform);
          }
        },
        stored.value);
  }
  return true;
}

}  // namespace stage
