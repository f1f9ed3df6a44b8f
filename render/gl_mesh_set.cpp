#include "render/gl_mesh_set.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "render/shaders.h"

namespace render {
namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Instances whose largest extent is smaller than this share of their distance from the eye
// (about 60 pixels across at 720 pixels of screen height, where its twelve sides still look
// round) take the far form.
constexpr float kFarSizeToDistance = 0.06f;

bool IsFar(const platform::Mat4& model, const platform::Vec3& eye) {
  const float size = std::max({glm::length(platform::Vec3(model[0])), glm::length(platform::Vec3(model[1])),
                               glm::length(platform::Vec3(model[2]))});
  const float distance = glm::length(platform::Vec3(model[3]) - eye);
  return size < kFarSizeToDistance * distance;
}

}  // namespace

GlMeshSet::Form::Form(const MeshData& mesh) {
  Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex), mesh.indices, sizeof(MeshVertex), false);
}

GlMeshSet::Form::Form(const platform::MeshGeometry& mesh) {
  using Vertex = platform::MeshGeometry::Vertex;
  static_assert(offsetof(Vertex, position) == offsetof(MeshVertex, position) &&
                offsetof(Vertex, normal) == offsetof(MeshVertex, normal));
  Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vertex), mesh.indices, sizeof(Vertex), true);
}

void GlMeshSet::Form::Upload(const void* vertexData, std::size_t vertexBytes,
                             const std::vector<std::uint16_t>& indexData, GLsizei stride, bool coloured) {
  glGenBuffers(1, &vertices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertexData, GL_STATIC_DRAW);
  glGenBuffers(1, &indices);
  glBindVertexArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size() * sizeof(std::uint16_t)),
               indexData.data(), GL_STATIC_DRAW);
  indexCount = static_cast<GLsizei>(indexData.size());

  for (PassInstances& pass : passes) {
    glGenVertexArrays(1, &pass.vertexArray);
    glBindVertexArray(pass.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(shaders::kNormal);
    glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    if (coloured) {
      glEnableVertexAttribArray(shaders::kVertexColor);
      glVertexAttribPointer(shaders::kVertexColor, 4, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(platform::MeshGeometry::Vertex, color)));
    }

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
  glBindVertexArray(0);
}

GlMeshSet::Form::~Form() {
  for (PassInstances& pass : passes) glDeleteVertexArrays(1, &pass.vertexArray);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

int GlMeshSet::Form::Draw(MeshPass pass, const std::vector<GpuInstance>& instances) const {
  if (instances.empty()) return 0;
  const PassInstances& drawn = passes[static_cast<std::size_t>(pass)];
  glBindVertexArray(drawn.vertexArray);
  drawn.instances->Fill(instances.data(), instances.size() * sizeof(GpuInstance));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
  return 1;
}

GlMeshSet::GlMeshSet() {
  // What a shape's vertices read for their colour: the instance's own, untinted.
  glVertexAttrib4f(shaders::kVertexColor, 1, 1, 1, 1);
  for (int s = 0; s < kMeshShapeCount; ++s) {
    const auto shape = static_cast<platform::MeshShape>(s);
    Shape& forms = shapes_[static_cast<std::size_t>(s)];
    forms.near = std::make_unique<Form>(BuildMesh(shape, MeshDetail::Near));
    if (HasFarForm(shape)) forms.far = std::make_unique<Form>(BuildMesh(shape, MeshDetail::Far));
  }
}

GlMeshSet::~GlMeshSet() = default;

int GlMeshSet::Draw(platform::MeshShape shape, MeshPass pass, const std::vector<MeshInstance>& instances,
                    const Frustum& view, const platform::Vec3& eye) {
  const Shape& forms = shapes_[static_cast<std::size_t>(shape)];
  nearStaging_.clear();
  farStaging_.clear();
  for (const MeshInstance& from : instances) {
    if (!view.MayShow(from.model)) continue;
    const bool far = forms.far && IsFar(from.model, eye);
    AddStaged(from, far ? farStaging_ : nearStaging_);
  }
  int calls = forms.near->Draw(pass, nearStaging_);
  if (forms.far) calls += forms.far->Draw(pass, farStaging_);
  return calls;
}

void GlMeshSet::AddStaged(const MeshInstance& from, std::vector<GpuInstance>& staging) const {
  GpuInstance& to = staging.emplace_back();
  // Normals go through the inverse transpose, so squashed shapes still light correctly.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(from.model)));
  std::memcpy(to.model, &from.model[0][0], sizeof(to.model));
  std::memcpy(to.normalMatrix, &normalMatrix[0][0], sizeof(to.normalMatrix));
  to.color[0] = from.color.r;
  to.color[1] = from.color.g;
  to.color[2] = from.color.b;
  to.color[3] = from.color.a;
}

int GlMeshSet::DrawMerged(const std::vector<MergedInstance>& instances, const Frustum& view) {
  int calls = 0;
  for (std::size_t i = 0; i < instances.size();) {
    const std::shared_ptr<const platform::MeshGeometry>& geometry = *instances[i].geometry;
    nearStaging_.clear();
    for (; i < instances.size() && instances[i].geometry->get() == geometry.get(); ++i)
      if (view.MayShow(instances[i].instance.model)) AddStaged(instances[i].instance, nearStaging_);
    if (nearStaging_.empty() || geometry->indices.empty()) continue;
    auto found = std::find_if(merged_.begin(), merged_.end(), [&](const MergedForm& kept) {
      return kept.address == geometry.get() && kept.geometry.lock() == geometry;
    });
    if (found == merged_.end()) {
      // A new mesh: the GPU copies of those gone go first.
      std::erase_if(merged_, [](const MergedForm& kept) { return kept.geometry.expired(); });
      merged_.push_back({geometry.get(), geometry, std::make_unique<Form>(*geometry)});
      found = merged_.end() - 1;
    }
    calls += found->form->Draw(MeshPass::Opaque, nearStaging_);
  }
  return calls;
}

}  // namespace render
