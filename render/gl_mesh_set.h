// The GPU copies of the procedural meshes, so a whole group of same-shaped objects is one
// instanced draw. Each shape has an instance buffer (and vertex array) per pass, so filling one
// pass's instances never overwrites those an earlier pass of the frame drew from.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <vector>

#include "render/frustum.h"
#include "render/gl_stream_buffer.h"
#include "render/mesh_builder.h"
#include "render/scene_draw_list.h"

namespace render {

enum class MeshPass { Shadow, Opaque, SeeThrough };
constexpr int kMeshPassCount = 3;

class GlMeshSet {
public:
  GlMeshSet();
  ~GlMeshSet();
  GlMeshSet(const GlMeshSet&) = delete;
  GlMeshSet& operator=(const GlMeshSet&) = delete;

  // Uploads the instances that may show in the pass's view and draws them with the bound
  // program; returns the draw calls made.
  int Draw(platform::MeshShape shape, MeshPass pass, const std::vector<MeshInstance>& instances,
           const Frustum& view);

private:
  struct GpuInstance {
    float model[16];
    float normalMatrix[9];
    float color[4];
  };
  struct PassInstances {
    GLuint vertexArray = 0;
    std::unique_ptr<GlStreamBuffer> instances;
  };
  struct Shape {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::array<PassInstances, kMeshPassCount> passes;
  };
  std::array<Shape, kMeshShapeCount> shapes_;
  std::vector<GpuInstance> staging_;
};

}  // namespace render
