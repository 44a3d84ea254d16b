#pragma once
// Engine-internal: one linked GL program made from a built-in shader, with its uniforms
// looked up once. Samplers get fixed texture units in declaration order.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine {

struct ShaderSource;

class GlProgram {
 public:
  struct Uniform {
    std::string name;
    GLenum type;
    GLint location;
    int unit = -1;  // samplers
  };

  // Null with error set when the shader does not compile or link. defines: lines put
  // after the version line, choosing a variant of the source.
  static std::unique_ptr<GlProgram> Build(const ShaderSource& source, bool gles, const std::string& defines,
                                          std::string& error);
  ~GlProgram();

  GLuint id() const { return id_; }
  const ShaderSource& source() const { return *source_; }
  // Uniforms named like material properties ("_Color", "_MainTex", "_MainTex_ST").
  const std::vector<Uniform>& materialUniforms() const { return materialUniforms_; }
  // -1 when the program has no such uniform (calls then do nothing, as GL does).
  GLint Location(const std::string& name) const;
  int Unit(const std::string& samplerName) const;

  void Set(const char* name, float v) const { glUniform1f(Location(name), v); }
  void Set(const char* name, const glm::vec2& v) const { glUniform2f(Location(name), v.x, v.y); }
  void Set(const char* name, const glm::vec3& v) const { glUniform3f(Location(name), v.x, v.y, v.z); }
  void Set(const char* name, const glm::vec4& v) const { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const glm::mat4& m) const { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0][0]); }

 private:
  GlProgram() = default;
  GLuint id_ = 0;
  const ShaderSource* source_ = nullptr;
  std::vector<Uniform> uniforms_;
  std::vector<Uniform> materialUniforms_;
  std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
