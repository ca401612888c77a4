#pragma once

#include <string>
#include <unordered_map>

#include "platform/stage/Ref.h"

namespace stage {

// A GL ES 2 program built from the text of its two stages. The built-in attributes are
// bound to fixed locations before linking; the built-in uniforms are filled at each draw
// by whoever draws with the program. Made without a GL context, a program keeps its
// sources and is built when it is first used.
class GLProgram : public Ref {
 public:
  static constexpr const char* AttributeNamePosition = "a_position";
  static constexpr const char* AttributeNameColor = "a_color";
  static constexpr const char* AttributeNameTexCoord = "a_texCoord";
  enum AttributeLocation : unsigned { AttributePosition = 0, AttributeColor = 1, AttributeTexCoord = 2 };

  static constexpr const char* UniformNamePMatrix = "u_PMatrix";      // projection
  static constexpr const char* UniformNameMVMatrix = "u_MVMatrix";    // model-view
  static constexpr const char* UniformNameMVPMatrix = "u_MVPMatrix";  // both
  static constexpr const char* UniformNameTime = "u_time";            // vec4: t / 10, t, t * 2, t * 4 in seconds
  static constexpr const char* UniformNameSampler = "u_texture";      // texture unit 0
  static constexpr const char* UniformNameAlphaTest = "u_alphaValue";

  // Names of the programs the engine itself draws with.
  static constexpr const char* ShaderPositionTextureColor = "ShaderPositionTextureColor";
  static constexpr const char* ShaderPositionColor = "ShaderPositionColor";
  static constexpr const char* ShaderPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
  static constexpr const char* ShaderPositionTextureAlpha = "ShaderPositionTextureAlpha";

  struct Uniform {
    int location = -1;
    int size = 0;
    unsigned type = 0;
    std::string name;
  };

  // Null when a GL context is current and the sources do not compile or link.
  static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
  ~GLProgram() override;

  bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
  bool link();
  void updateUniforms();
  // Forgets the GL objects (after the context they lived in is gone).
  void reset();

  // Builds the program in the current context when needed, then makes it current.
  // False when it cannot be built.
  bool use();
  bool isReady() const;
  unsigned getProgram() const { return program_; }
  int getUniformLocation(const std::string& name) const;
  const Uniform* getUniform(const std::string& name) const;
  const std::unordered_map<std::string, Uniform>& getUniforms() const { return uniforms_; }
  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }
  const std::string& getErrorLog() const { return errorLog_; }

  // Fills the built-in matrix and time uniforms that the program declares.
  void setUniformsForBuiltins(const float* projection, const float* modelView) const;

  // Uploads to a uniform of the program in use (for uniform callbacks).
  void setUniformLocationWith1i(int location, int value) const;
  void setUniformLocationWith1f(int location, float value) const;
  void setUniformLocationWith2f(int location, float x, float y) const;
  void setUniformLocationWith3f(int location, float x, float y, float z) const;
  void setUniformLocationWith4f(int location, float x, float y, float z, float w) const;
  void setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned count) const;

 private:
  GLProgram() = default;
  bool build();
  unsigned compile(unsigned kind, const std::string& source);

  std::string vertexSource_;
  std::string fragmentSource_;
  std::string errorLog_;
  unsigned program_ = 0;
  unsigned vertexShader_ = 0;
  unsigned fragmentShader_ = 0;
  unsigned builtInContext_ = 0;  // the context the GL objects belong to
  bool failed_ = false;
  std::unordered_map<std::string, Uniform> uniforms_;
  int pMatrix_ = -1;
  int mvMatrix_ = -1;
  int mvpMatrix_ = -1;
  int time_ = -1;
  int sampler_ = -1;
};

}  // namespace stage
