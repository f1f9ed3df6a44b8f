/*
 * Holds meshes in GPU buffers and draws many placed copies of one with a single call. Draw drops
 * the instances outside the view, sorts the rest into the near or far staging, and each Form then
 * streams its staging into the buffer of the current pass and draws it. DrawMerged takes the same
 * path, but makes its Forms on demand and keeps them while their geometry lives. The stagings are
 * shared by both and refilled by each call, so nothing in them lasts beyond it.
 */
#include "render/gl_mesh_set.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "render/shaders.h"

namespace render {
namespace {

// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Instances whose largest extent is smaller than this share of their distance from the eye
// (about 60 pixels across at 720 pixels of screen height, where its twelve sides still look
// round) take the far form.
constexpr float kFarSizeToDistance = 0.06f;

// A column's length is the instance's extent along that axis. Squares are compared to save the
// roots: an object of size 1 turns far beyond 1 / 0.06, about 16.7 units. One centred on the eye
// is never far, as nothing is below 0.
bool IsFar(const platform::Mat4& model, const platform::Vec3& eye) {
  const auto lengthSquared = [](const platform::Vec4& v) { return v.x * v.x + v.y * v.y + v.z * v.z; };
  const float sizeSquared = std::max({lengthSquared(model[0]), lengthSquared(model[1]), lengthSquared(model[2])});
  const platform::Vec3 offset = platform::Vec3(model[3]) - eye;
  return sizeSquared < kFarSizeToDistance * kFarSizeToDistance * glm::dot(offset, offset);
}

// A matrix attribute takes four consecutive locations, one per column, and the divisor of 1 moves
// them on per instance instead of per vertex. The pointers refer to the array buffer bound at the
// time, so the caller binds the vertex array and the instance buffer first.
void EnableModelColumns(GLsizei stride, std::size_t offset) {
  for (unsigned column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(shaders::kModel + column);
    glVertexAttribPointer(shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(offset + column * 4 * sizeof(float)));
    glVertexAttribDivisor(shaders::kModel + column, 1);
  }
}

}  // namespace

GlMeshSet::Form::Form(const MeshData& mesh) {
  Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex), mesh.indices, sizeof(MeshVertex), false);
}

GlMeshSet::Form::Form(const platform::MeshGeometry& mesh) {
  using Vertex = platform::MeshGeometry::Vertex;
  // Upload takes the position and normal offsets from MeshVertex for both vertex types, so only
  // the stride may differ.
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
  // The index buffer binding is part of the bound vertex array. Draw leaves one bound, so without
  // this the upload would change the indices of another form.
  glBindVertexArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size() * sizeof(std::uint16_t)),
               indexData.data(), GL_STATIC_DRAW);
  indexCount = static_cast<GLsizei>(indexData.size());

  for (std::size_t p = 0; p < passes.size(); ++p) {
    PassInstances& pass = passes[p];
    glGenVertexArrays(1, &pass.vertexArray);
    glBindVertexArray(pass.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    pass.instances = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
    if (static_cast<MeshPass>(p) == MeshPass::Shadow) {
      // From here the attribute pointers must refer to the instances, not to the vertices bound
      // above.
      pass.instances->Bind();
      EnableModelColumns(sizeof(ShadowInstance), offsetof(ShadowInstance, model));
      continue;
    }
    glEnableVertexAttribArray(shaders::kNormal);
    glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    // Left disabled, the attribute reads the constant set in the GlMeshSet constructor.
    if (coloured) {
      glEnableVertexAttribArray(shaders::kVertexColor);
      glVertexAttribPointer(shaders::kVertexColor, 4, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(platform::MeshGeometry::Vertex, color)));
    }
    pass.instances->Bind();
    EnableModelColumns(sizeof(LitInstance), offsetof(LitInstance, model));
    // The nine floats are packed without padding, so the columns start 0, 12 and 24 bytes into
    // normalMatrix.
    for (unsigned column = 0; column < 3; ++column) {
      glEnableVertexAttribArray(shaders::kNormalMatrix + column);
      glVertexAttribPointer(shaders::kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, sizeof(LitInstance),
                            Offset(offsetof(LitInstance, normalMatrix) + column * 3 * sizeof(float)));
      glVertexAttribDivisor(shaders::kNormalMatrix + column, 1);
    }
    glEnableVertexAttribArray(shaders::kColor);
    glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(LitInstance),
                          Offset(offsetof(LitInstance, color)));
    glVertexAttribDivisor(shaders::kColor, 1);
  }
  glBindVertexArray(0);
}

GlMeshSet::Form::~Form() {
  for (PassInstances& pass : passes) glDeleteVertexArrays(1, &pass.vertexArray);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

int GlMeshSet::Form::Draw(MeshPass pass, const Staging& staging) {
  const bool shadow = pass == MeshPass::Shadow;
  const std::size_t count = shadow ? staging.shadow.size() : staging.lit.size();
  // Returns before any GL call, so a form with nothing to show costs no draw and leaves the
  // bindings alone.
  if (count == 0) return 0;
  const auto* bytes = shadow ? reinterpret_cast<const unsigned char*>(staging.shadow.data())
                             : reinterpret_cast<const unsigned char*>(staging.lit.data());
  const std::size_t size = count * (shadow ? sizeof(ShadowInstance) : sizeof(LitInstance));
  PassInstances& drawn = passes[static_cast<std::size_t>(pass)];
  glBindVertexArray(drawn.vertexArray);
  drawn.instances->Fill(bytes, size);
  // The null pointer means offset 0 in the vertex array's index buffer. The indices are 16 bits
  // wide, so one mesh can address at most 65536 vertices.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  return 1;
}

GlMeshSet::GlMeshSet() {
  // What a shape's vertices read for their colour: the instance's own, untinted.
  glVertexAttrib4f(shaders::kVertexColor, 1, 1, 1, 1);
  for (int s = 0; s < kMeshShapeCount; ++s) {
    const auto shape = static_cast<platform::MeshShape>(s);
    Shape& forms = shapes_[static_cast<std::size_t>(s)];
    forms.near = std::make_unique<Form>(BuildMesh(shape, MeshDetail::Near));
    // For other shapes far stays null, which Draw tests before it sorts or draws.
    if (HasFarForm(shape)) forms.far = std::make_unique<Form>(BuildMesh(shape, MeshDetail::Far));
  }
}

GlMeshSet::~GlMeshSet() = default;

int GlMeshSet::Draw(platform::MeshShape shape, MeshPass pass, const std::vector<MeshInstance>& instances,
                    const Frustum& view, const platform::Vec3& eye) {
  const Shape& forms = shapes_[static_cast<std::size_t>(shape)];
  const bool shadow = pass == MeshPass::Shadow;
  // Clearing keeps the vectors' capacity, so later calls can gather instances without allocating
  // again.
  for (Staging* staging : {&nearStaging_, &farStaging_}) {
    staging->lit.clear();
    staging->shadow.clear();
  }
  for (const MeshInstance& from : instances) {
    if (!view.MayShow(from.model)) continue;
    Staging& to = forms.far && IsFar(from.model, eye) ? farStaging_ : nearStaging_;
    if (shadow) {
      std::memcpy(to.shadow.emplace_back().model, &from.model[0][0], sizeof(ShadowInstance::model));
      continue;
    }
    AddLit(from, to);
  }
  int calls = forms.near->Draw(pass, nearStaging_);
  if (forms.far) calls += forms.far->Draw(pass, farStaging_);
  return calls;
}

void GlMeshSet::AddLit(const MeshInstance& from, Staging& staging) {
  LitInstance& lit = staging.lit.emplace_back();
  std::memcpy(lit.model, &from.model[0][0], sizeof(lit.model));
  std::memcpy(lit.normalMatrix, &from.normalMatrix[0][0], sizeof(lit.normalMatrix));
  lit.color[0] = from.color.r;
  lit.color[1] = from.color.g;
  lit.color[2] = from.color.b;
  lit.color[3] = from.color.a;
}

// Each run of neighbouring instances with the same geometry becomes one draw, so equal ones should
// stand together: A A B A makes three draws, not two. The inner loop always takes at least the
// instance it starts from, so the outer one moves on.
int GlMeshSet::DrawMerged(const std::vector<MergedInstance>& instances, const Frustum& view) {
  int calls = 0;
  for (std::size_t i = 0; i < instances.size();) {
    const std::shared_ptr<const platform::MeshGeometry>& geometry = *instances[i].geometry;
    nearStaging_.lit.clear();
    for (; i < instances.size() && instances[i].geometry->get() == geometry.get(); ++i)
      if (view.MayShow(instances[i].instance.model)) AddLit(instances[i].instance, nearStaging_);
    // Skipping here also puts off the upload of a mesh until one of its instances may show.
    if (nearStaging_.lit.empty() || geometry->indices.empty()) continue;
    // The address is a cheap first test; locking then proves that the kept mesh is still alive and
    // the same object, as an expired one locks to null.
    auto found = std::find_if(merged_.begin(), merged_.end(), [&](const MergedForm& kept) {
      return kept.address == geometry.get() && kept.geometry.lock() == geometry;
    });
    if (found == merged_.end()) {
      // A new mesh: the GPU copies of those gone go first.
      std::erase_if(merged_, [](const MergedForm& kept) { return kept.geometry.expired(); });
      merged_.push_back({geometry.get(), geometry, std::make_unique<Form>(*geometry)});
      // Erasing and appending both invalidate the iterator from the search, so it is set again.
      found = merged_.end() - 1;
    }
    calls += found->form->Draw(MeshPass::Opaque, nearStaging_);
  }
  return calls;
}

}  // namespace render
