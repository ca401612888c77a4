#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/stage/Mat4.h"
#include "platform/stage/Ref.h"
#include "platform/stage/Vec2.h"

namespace stage {

class GLProgram;
class Texture2D;

// A program together with the values of its own uniforms, applied at every draw with it.
// A value may be given before the program is built; it is uploaded by uniform name.
class GLProgramState : public Ref {
 public:
  struct Uniform;
  // Called at each draw with the program in use and the uniform's location.
  using UniformCallback = std::function<void(GLProgram* program, const Uniform* uniform)>;
  using Vec3 = std::array<float, 3>;
  using Vec4 = std::array<float, 4>;
  struct TextureSlot {
    Texture2D* texture = nullptr;
    unsigned unit = 1;
  };
  using Value = std::variant<int, float, Vec2, Vec3, Vec4, Mat4, TextureSlot, UniformCallback>;
  struct Uniform {
    std::string name;
    int location = -1;
    Value value;
  };

  static GLProgramState* create(GLProgram* program);
  // The one shared state of a program of the cache that has no uniforms of its own.
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  ~GLProgramState() override;

  GLProgram* getGLProgram() const { return program_; }
  void setGLProgram(GLProgram* program);

  void setUniformInt(const std::string& name, int value);
  void setUniformFloat(const std::string& name, float value);
  void setUniformVec2(const std::string& name, const Vec2& value);
  void setUniformVec3(const std::string& name, const Vec3& value);
  void setUniformVec4(const std::string& name, const Vec4& value);
  void setUniformMat4(const std::string& name, const Mat4& value);
  // Binds the texture to a unit of its own (from 1; unit 0 is the drawn node's texture).
  void setUniformTexture(const std::string& name, Texture2D* texture);
  void setUniformCallback(const std::string& name, UniformCallback callback);
  const Uniform* getUniform(const std::string& name) const;
  std::size_t getUniformCount() const { return uniforms_.size(); }

  // Makes the program current and uploads the built-ins and every uniform; false when the
  // program cannot be used.
  bool apply(const Mat4& projection, const Mat4& modelView) const;

 private:
  GLProgramState() = default;
  void set(const std::string& name, Value value);

  GLProgram* program_ = nullptr;
  std::map<std::string, Uniform> uniforms_;
  unsigned nextTextureUnit_ = 1;
};

}  // namespace stage
