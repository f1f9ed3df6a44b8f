#include "render/gl_program.h"

#include <vector>

namespace render {
namespace {

GLuint Compile(GLenum stage, const char* source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  log = text.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                                            std::string& error) {
  std::string log;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
  if (!vertex) {
    error = std::string(name) + " vertex shader: " + log;
    return nullptr;
  }
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
  if (!fragment) {
    glDeleteShader(vertex);
    error = std::string(name) + " fragment shader: " + log;
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> text(1024);
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    error = std::string(name) + " link: " + text.data();
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GLint GlProgram::Uniform(const char* name) const {
  for (const auto& [known, location] : uniforms_)
    if (known == name) return location;
  const GLint location = glGetUniformLocation(id_, name);
  uniforms_.emplace_back(name, location);
  return location;
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace render
