/*
 * Compiles and links a ShaderSource into a GL program and records its active uniforms. Build does
 * all the work once, including fixing a texture unit for each 2D or shadow sampler; Location and
 * Unit then answer from the recorded table without asking GL.
 */
#include "engine/render/gl/GlProgram.h"

#include <memory>

#include "engine/render/ShaderLibrary.h"

namespace engine {
namespace {

GLuint Compile(GLenum stage, const std::string& text, std::string& error) {
  GLuint s = glCreateShader(stage);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const ShaderSource& source, bool gles, const std::string& defines,
                                            std::string& error) {
  // The defines go after the version line, which GLSL requires to come first, and apply to both
  // stages.
  std::string prelude = ShaderPrelude(gles) + defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, prelude + source.vertex, error);
  if (!vs) return nullptr;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, prelude + source.fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return nullptr;
  }
  std::unique_ptr<GlProgram> p(new GlProgram());
  p->source_ = &source;
  p->id_ = glCreateProgram();
  glAttachShader(p->id_, vs);
  glAttachShader(p->id_, fs);
  glLinkProgram(p->id_);
  // Only marks the stages for deletion; GL keeps them while they are attached to the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p->id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p->id_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    // Returning drops p, whose destructor deletes the failed program.
    return nullptr;
  }
  GLint count = 0;
  glGetProgramiv(p->id_, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i acts on the program in use, so it is bound here and stays bound on return.
  // Separate units matter because GL refuses to draw when samplers of different types share one.
  glUseProgram(p->id_);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLsizei len = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(p->id_, GLuint(i), sizeof name, &len, &size, &type, name);
    Uniform u{std::string(name, len), type, glGetUniformLocation(p->id_, name)};
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
      u.unit = nextUnit++;
      glUniform1i(u.location, u.unit);
    }
    p->byName_[u.name] = p->uniforms_.size();
    p->uniforms_.push_back(u);
    // The leading underscore marks material properties such as _Color; the u_ names stay out of
    // this list. The copy is taken after the unit is set.
    if (!u.name.empty() && u.name[0] == '_') p->materialUniforms_.push_back(u);
  }
  return p;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Unknown names, including uniforms the linker removed as unused, give -1, which the glUniform
// calls silently ignore.
GLint GlProgram::Location(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? -1 : uniforms_[it->second].location;
}

int GlProgram::Unit(const std::string& samplerName) const {
  auto it = byName_.find(samplerName);
  return it == byName_.end() ? -1 : uniforms_[it->second].unit;
}

}  // namespace engine
