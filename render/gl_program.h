// A linked GLSL ES 3.00 program (the shading language both OpenGL ES 3.0 and WebGL2 take).
// Vertex inputs are bound by `layout(location = N)` in the sources.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace render {

class GlProgram {
public:
  // nullptr (and the compiler's message) when a stage does not compile or the link fails.
  static std::unique_ptr<GlProgram> Build(const char* name, const char* vertexSource, const char* fragmentSource,
                                          std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  // Asked of GL once per name: in a browser each question crosses into JavaScript and parses the name.
  GLint Uniform(const char* name) const;

private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_;
  mutable std::vector<std::pair<std::string, GLint>> uniforms_;
};

}  // namespace render
