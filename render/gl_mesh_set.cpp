#include "render/gl_mesh_set.h"

#include <cstddef>
#include <cstring>

#include "render/shaders.h"

namespace render {
namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlMeshSet::GlMeshSet() {
  for (int s = 0; s < kMeshShapeCount; ++s) {
    const MeshData mesh = BuildMesh(static_cast<platform::MeshShape>(s));
    Shape& shape = shapes_[static_cast<std::size_t>(s)];
    glGenBuffers(1, &shape.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &shape.indices);
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    shape.indexCount = static_cast<GLsizei>(mesh.indices.size());

    for (PassInstances& pass : shape.passes) {
      glGenVertexArrays(1, &pass.vertexArray);
      glBindVertexArray(pass.vertexArray);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
      glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
      glEnableVertexAttribArray(shaders::kPosition);
      glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            Offset(offsetof(MeshVertex, position)));
      glEnableVertexAttribArray(shaders::kNormal);
      glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            Offset(offsetof(MeshVertex, normal)));

      pass.instances = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
      pass.instances->Bind();
      for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(shaders::kModel + column);
        glVertexAttribPointer(shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                              Offset(offsetof(GpuInstance, model) + column * 4 * sizeof(float)));
        glVertexAttribDivisor(shaders::kModel + column, 1);
      }
      for (unsigned column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(shaders::kNormalMatrix + column);
        glVertexAttribPointer(shaders::kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                              Offset(offsetof(GpuInstance, normalMatrix) + column * 3 * sizeof(float)));
        glVertexAttribDivisor(shaders::kNormalMatrix + column, 1);
      }
      glEnableVertexAttribArray(shaders::kColor);
      glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                            Offset(offsetof(GpuInstance, color)));
      glVertexAttribDivisor(shaders::kColor, 1);
    }
  }
  glBindVertexArray(0);
}

GlMeshSet::~GlMeshSet() {
  for (Shape& shape : shapes_) {
    for (PassInstances& pass : shape.passes) glDeleteVertexArrays(1, &pass.vertexArray);
    glDeleteBuffers(1, &shape.vertices);
    glDeleteBuffers(1, &shape.indices);
  }
}

int GlMeshSet::Draw(platform::MeshShape shape, MeshPass pass, const std::vector<MeshInstance>& instances,
                    const Frustum& view) {
  staging_.clear();
  for (const MeshInstance& from : instances) {
    if (!view.MayShow(from.model)) continue;
    GpuInstance& to = staging_.emplace_back();
    // Normals go through the inverse transpose, so squashed shapes still light correctly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(from.model)));
    std::memcpy(to.model, &from.model[0][0], sizeof(to.model));
    std::memcpy(to.normalMatrix, &normalMatrix[0][0], sizeof(to.normalMatrix));
    to.color[0] = from.color.r;
    to.color[1] = from.color.g;
    to.color[2] = from.color.b;
    to.color[3] = from.color.a;
  }
  if (staging_.empty()) return 0;
  const Shape& gpu = shapes_[static_cast<std::size_t>(shape)];
  const PassInstances& drawn = gpu.passes[static_cast<std::size_t>(pass)];
  glBindVertexArray(drawn.vertexArray);
  drawn.instances->Fill(staging_.data(), staging_.size() * sizeof(GpuInstance));
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(staging_.size()));
  glBindVertexArray(0);
  return 1;
}

}  // namespace render
