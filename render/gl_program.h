// A linked GLSL ES 3.00 program (the shading language both OpenGL ES 3.0 and WebGL2 take).
// Vertex inputs are bound by `layout(location = N)` in the sources.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace render {

class GlProgram {
public:
  // Compiles and links, and asks GL how that went only in Finish: a driver that compiles beside
  // the caller (a browser's GPU process, KHR_parallel_shader_compile) then works on every
  // program started before the first Finish at once, without a round trip for each stage.
  static std::unique_ptr<GlProgram> Start(const char* name, const char* vertexSource, const char* fragmentSource);
  // False (and the compiler's message) when a stage did not compile or the link failed.
  bool Finish(std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  // Asked of GL once per name: in a browser each question crosses into JavaScript and parses the name.
  GLint Uniform(const char* name) const;

private:
  GlProgram(const char* name, GLuint id, GLuint vertex, GLuint fragment)
      : name_(name), id_(id), vertex_(vertex), fragment_(fragment) {}
  const char* name_;
  GLuint id_;
  // Kept until Finish, for their messages should the link fail.
  GLuint vertex_;
  GLuint fragment_;
  mutable std::vector<std::pair<std::string, GLint>> uniforms_;
};

// Finishes each in turn; false (and the first failure's message) when any failed.
bool FinishAll(std::initializer_list<GlProgram*> programs, std::string& error);

}  // namespace render
