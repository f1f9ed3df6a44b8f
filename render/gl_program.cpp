/*
 * Builds GL programs in two steps. Start issues the compiles and the link without asking how they
 * went, and Finish asks, since a status query can make the caller wait for the driver. Starting
 * several programs before finishing the first lets a driver that compiles in parallel overlap the
 * work.
 */
#include "render/gl_program.h"

#include <vector>

namespace render {
namespace {

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// The stage's message when it did not compile; empty when it did.
std::string CompileFailure(GLuint shader) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return {};
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  // A failed stage with an empty log still gets a message, because Finish takes an empty string to
  // mean that the stage compiled.
  return text.data()[0] ? std::string(text.data()) : std::string("did not compile");
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Start(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  return std::unique_ptr<GlProgram>(new GlProgram(name, program, vertex, fragment));
}

bool GlProgram::Finish(std::string& error) {
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    // A stage that did not compile says more than the link that failed because of it.
    if (std::string log = CompileFailure(vertex_); !log.empty()) {
      error = std::string(name_) + " vertex shader: " + log;
    } else if (log = CompileFailure(fragment_); !log.empty()) {
      error = std::string(name_) + " fragment shader: " + log;
    } else {
      std::vector<char> text(1024);
      glGetProgramInfoLog(id_, static_cast<GLsizei>(text.size()), nullptr, text.data());
      error = std::string(name_) + " link: " + text.data();
    }
  }
  // The link is over, so the stages can go whether it worked or not, but only after their logs
  // were read. Zeroing the names makes the destructor's deletes do nothing.
  glDeleteShader(vertex_);
  glDeleteShader(fragment_);
  vertex_ = fragment_ = 0;
  return ok == GL_TRUE;
}

// Stops at the first failure in list order, so error names that program and the later ones stay
// unfinished.
bool FinishAll(std::initializer_list<GlProgram*> programs, std::string& error) {
  for (GlProgram* program : programs)
    if (!program->Finish(error)) return false;
  return true;
}

// Needs a linked program. A name GL does not find is kept as -1 too, so it is looked up only once,
// and setting a uniform at -1 is ignored.
GLint GlProgram::Uniform(const char* name) const {
  for (const auto& [known, location] : uniforms_)
    if (known == name) return location;
  const GLint location = glGetUniformLocation(id_, name);
  uniforms_.emplace_back(name, location);
  return location;
}

GlProgram::~GlProgram() {
  glDeleteShader(vertex_);
  glDeleteShader(fragment_);
  glDeleteProgram(id_);
}

}  // namespace render
