// The GPU copies of the procedural meshes, so a whole group of same-shaped objects is one
// instanced draw (two for a round shape, whose small far instances take its far form). Each form
// has an instance buffer (and vertex array) per pass, so filling one pass's instances never
// overwrites those an earlier pass of the frame drew from, and only what differs from the frame
// before is written into it. The shadow pass takes only the instances' placing.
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
  // program, seen from eye; returns the draw calls made.
  int Draw(platform::MeshShape shape, MeshPass pass, const std::vector<MeshInstance>& instances, const Frustum& view,
           const platform::Vec3& eye);
  // The same for the merged meshes, one draw per mesh (uploaded the first time it is drawn);
  // they are drawn lit and opaque only.
  int DrawMerged(const std::vector<MergedInstance>& instances, const Frustum& view);

private:
  struct LitInstance {
    float model[16];
    float normalMatrix[9];
    float color[4];
  };
  struct ShadowInstance {
    float model[16];
  };
  struct PassInstances {
    GLuint vertexArray = 0;
    std::unique_ptr<GlStreamBuffer> instances;
  };
  // A pass's instances of one form, gathered before they are drawn.
  struct Staging {
    std::vector<LitInstance> lit;
    std::vector<ShadowInstance> shadow;
  };
  struct Form {
    explicit Form(const MeshData& mesh);
    // With a colour per vertex.
    explicit Form(const platform::MeshGeometry& mesh);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    // Leaves its vertex array bound; returns the draw calls made.
    int Draw(MeshPass pass, const Staging& staging);

    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::array<PassInstances, kMeshPassCount> passes;

  private:
    void Upload(const void* vertexData, std::size_t vertexBytes, const std::vector<std::uint16_t>& indexData,
                GLsizei stride, bool coloured);
  };
  struct MergedForm {
    const platform::MeshGeometry* address;
    // Tells a mesh that has gone (its form is then dropped) from a new one at its address.
    std::weak_ptr<const platform::MeshGeometry> geometry;
    std::unique_ptr<Form> form;
  };
  static void AddLit(const MeshInstance& from, Staging& staging);
  struct Shape {
    std::unique_ptr<Form> near;
    // Only for the shapes with a far form.
    std::unique_ptr<Form> far;
  };
  std::array<Shape, kMeshShapeCount> shapes_;
  // The merged meshes drawn so far and still alive: a few dozen, looked up in turn.
  std::vector<MergedForm> merged_;
  Staging nearStaging_;
  Staging farStaging_;
};

}  // namespace render
