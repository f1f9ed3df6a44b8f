/*
 * Collects shapes as vertices and triangles in one growing mesh. Each shape is worked out in the
 * unit box, then every vertex passes through Add, which places it and widens the shared bounds,
 * and AddTriangle joins vertices that are already in. Build reads those bounds to fit a copy into
 * the unit box. Indices have 16 bits, so triangles can reach no more than 65536 vertices in one
 * mesh.
 */
#include "content/models/merged_mesh.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using platform::Vec3;

constexpr float kTwoPi = 6.2831853f;

// A small hash, so the same seed always crumples a lump the same way.
float Bump(std::uint32_t seed, int i, int j) {
  // Unsigned arithmetic wraps by definition, so large products are fine here.
  std::uint32_t h =
      seed * 747796405u + static_cast<std::uint32_t>(i) * 2891336453u + static_cast<std::uint32_t>(j) * 1181783497u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  // The low 16 bits become a share from -1 (for 0) to 1 (for 65535).
  return static_cast<float>(h & 0xFFFF) / 65535.0f * 2 - 1;
}

}  // namespace

// Before the first vertex the bounds are inside out (1e9 to -1e9), and their difference would be a
// negative size.
Vec3 MergedMesh::size() const { return empty() ? Vec3(0) : high_ - low_; }

void MergedMesh::Add(const Placement& at, const Vec3& position, const Vec3& normal, const platform::Color& color) {
  // Size first, then turn, then move: the size follows the shape's own axes, not the heap's.
  const Vec3 placed = at.position + at.rotation * (position * at.size);
  // Normals of a stretched shape lean against the stretch.
  const Vec3 safeSize = glm::max(at.size, Vec3(1e-4f));
  const Vec3 turned = glm::normalize(at.rotation * (normal / safeSize));
  mesh_.vertices.push_back({placed, turned, color});
  low_ = glm::min(low_, placed);
  high_ = glm::max(high_, placed);
}

// Callers may name the corners in either direction. The cross product gives the side the triangle
// faces, and if that is against its summed normals, two corners are swapped. The vertices must be
// added first, as their placed positions are read here.
void MergedMesh::AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  const auto& v = mesh_.vertices;
  const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  const Vec3 outward = v[a].normal + v[b].normal + v[c].normal;
  if (glm::dot(facing, outward) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MergedMesh::AddBox(const Placement& at, const platform::Color& color) {
  // Four vertices for each of the six faces, 24 in all, because a shared corner could hold only
  // one normal and the edges would look rounded.
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 normal(0);
      normal[axis] = side;
      Vec3 u(0);
      u[(axis + 1) % 3] = 0.5f;
      Vec3 w(0);
      w[(axis + 2) % 3] = 0.5f;
      const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
      const Vec3 centre = normal * 0.5f;
      for (const Vec3& corner : {centre - u - w, centre + u - w, centre + u + w, centre - u + w})
        Add(at, corner, normal, color);
      AddTriangle(first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2));
      AddTriangle(first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3));
    }
  }
}

void MergedMesh::AddCylinder(const Placement& at, const platform::Color& color, int sides) {
  sides = std::max(3, sides);
  // The side: its own vertices with normals out, so the rim stays sharp against the caps.
  const auto side = static_cast<std::uint16_t>(mesh_.vertices.size());
  // One step past the last side repeats the first spoke, so the last quad needs no wrap: with 8
  // sides there are 18 vertices, and quad 7 uses 14 to 17.
  for (int s = 0; s <= sides; ++s) {
    const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(sides);
    const Vec3 out(std::sin(angle), 0, std::cos(angle));
    Add(at, out * 0.5f + Vec3(0, -0.5f, 0), out, color);
    Add(at, out * 0.5f + Vec3(0, 0.5f, 0), out, color);
  }
  for (int s = 0; s < sides; ++s) {
    const auto a = static_cast<std::uint16_t>(side + 2 * s);
    AddTriangle(a, static_cast<std::uint16_t>(a + 2), static_cast<std::uint16_t>(a + 1));
    AddTriangle(static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 2),
                static_cast<std::uint16_t>(a + 3));
  }
  for (float y : {-0.5f, 0.5f}) {
    const Vec3 normal(0, y * 2, 0);
    const auto middle = static_cast<std::uint16_t>(mesh_.vertices.size());
    Add(at, {0, y, 0}, normal, color);
    for (int s = 0; s < sides; ++s) {
      const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(sides);
      Add(at, {0.5f * std::sin(angle), y, 0.5f * std::cos(angle)}, normal, color);
    }
    for (int s = 0; s < sides; ++s)
      AddTriangle(middle, static_cast<std::uint16_t>(middle + 1 + s),
                  static_cast<std::uint16_t>(middle + 1 + (s + 1) % sides));
  }
}

void MergedMesh::AddLump(const Placement& at, const platform::Color& color, Lump lump) {
  const int around = std::max(3, lump.around);
  const int rings = std::max(2, lump.rings);
  const float bumpiness = lump.bumpiness;
  const std::uint32_t seed = lump.seed;
  const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
  for (int r = 0; r <= rings; ++r) {
    const float phi = 3.1415927f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s < around; ++s) {
      const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(around);
      // Row 0 is the bottom pole, as -cos(0) is -1.
      const Vec3 out(std::sin(phi) * std::sin(angle), -std::cos(phi), std::sin(phi) * std::cos(angle));
      // The poles are one point each, however they are bumped.
      const bool pole = r == 0 || r == rings;
      // A bumpiness of 0.2 gives a reach from 0.4 to 0.6, so a bumped point can leave the unit
      // box. The normal stays that of the smooth ball.
      const float reach = 0.5f * (1 + bumpiness * Bump(seed, pole ? 0 : s, r));
      Add(at, out * reach, out, color);
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < around; ++s) {
      const auto a = static_cast<std::uint16_t>(first + r * around + s);
      const auto b = static_cast<std::uint16_t>(first + r * around + (s + 1) % around);
      const auto c = static_cast<std::uint16_t>(a + around);
      const auto d = static_cast<std::uint16_t>(b + around);
      // At a pole a whole row lies on one point, so the triangle with two corners there has no
      // area and is left out.
      if (r > 0) AddTriangle(a, b, c);
      if (r + 1 < rings) AddTriangle(b, d, c);
    }
  }
}

std::shared_ptr<const platform::MeshGeometry> MergedMesh::Build() const {
  // Works on a copy, so more shapes can be added and built again afterwards.
  auto built = std::make_shared<platform::MeshGeometry>(mesh_);
  const Vec3 middle = centre();
  // The floor keeps a flat heap from dividing by zero. With x from 0 to 4, the middle is 2 and the
  // extent 4, so x = 4 becomes 0.5.
  const Vec3 extent = glm::max(size(), Vec3(1e-4f));
  for (auto& vertex : built->vertices) {
    vertex.position = (vertex.position - middle) / extent;
    // Shrinking the positions by the extent bends the normals the other way; the renderer's
    // scale by the extent bends them back.
    vertex.normal = glm::normalize(vertex.normal * extent);
  }
  return built;
}

}  // namespace content
