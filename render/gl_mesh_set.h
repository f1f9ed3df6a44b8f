// The GPU copies of the procedural meshes, one vertex array per shape with its own instance
// buffer, so a whole group of same-shaped objects is one instanced draw.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <vector>

#include "render/frustum.h"
#include "render/mesh_builder.h"
#include "render/scene_draw_list.h"

namespace render {

class GlMeshSet {
public:
  GlMeshSet();
  ~GlMeshSet();
  GlMeshSet(const GlMeshSet&) = delete;
  GlMeshSet& operator=(const GlMeshSet&) = delete;

  // Uploads the instances that may show in the pass's view and draws them with the bound
  // program; returns the draw calls made.
  int Draw(platform::MeshShape shape, const std::vector<MeshInstance>& instances, const Frustum& view);

private:
  struct GpuInstance {
    float model[16];
    float normalMatrix[9];
    float color[4];
  };
  struct Shape {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint instances = 0;
    GLsizei indexCount = 0;
  };
  std::array<Shape, kMeshShapeCount> shapes_;
  std::vector<GpuInstance> staging_;
};

}  // namespace render
