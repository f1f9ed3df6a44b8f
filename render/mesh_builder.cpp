#include "render/mesh_builder.h"

#include <cmath>

namespace render {
namespace {

using platform::Vec3;

constexpr float kPi = 3.14159265f;
constexpr int kSegments = 16;

// One ring of a surface of revolution about the y axis: its radius and height, and the
// normal's outward and upward parts there.
struct Ring {
  float radius;
  float y;
  float normalOut;
  float normalUp;
};

Vec3 AroundY(float radius, float y, float angle) { return {radius * std::sin(angle), y, radius * std::cos(angle)}; }

// Joins consecutive rings into bands. Rings run from the bottom over the outside to the top,
// which makes every band face outward; a ring of radius 0 is a pole and only fans.
void Revolve(MeshData& mesh, const std::vector<Ring>& rings, int segments = kSegments) {
  const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
  for (const Ring& ring : rings) {
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      mesh.vertices.push_back(
          {AroundY(ring.radius, ring.y, angle), glm::normalize(AroundY(ring.normalOut, ring.normalUp, angle))});
    }
  }
  const int perRing = segments + 1;
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto a = static_cast<std::uint16_t>(first + r * perRing + s);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + perRing);
      const auto d = static_cast<std::uint16_t>(c + 1);
      if (rings[r].radius > 0) mesh.indices.insert(mesh.indices.end(), {a, b, c});
      if (rings[r + 1].radius > 0) mesh.indices.insert(mesh.indices.end(), {b, d, c});
    }
  }
}

// The rings of an ellipsoid's meridian between two latitudes (radians from the south pole),
// with horizontal radius a, vertical radius b, centred at height centre.
void AddEllipsoidRings(std::vector<Ring>& rings, float a, float b, float centre, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const float out = std::sin(phi);
    const float up = -std::cos(phi);
    // An ellipse's normal is its gradient: the offsets divided by the squared radii.
    rings.push_back({a * out, centre + b * up, out / a, up / b});
  }
}

void AddCube(MeshData& mesh) {
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const Vec3 normal = axes[axis] * sign;
      const Vec3 u = axes[(axis + 1) % 3] * sign;
      const Vec3 v = glm::cross(normal, u);
      const Vec3 centre = normal * 0.5f;
      const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
      for (const auto& [du, dv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        mesh.vertices.push_back({centre + (u * static_cast<float>(du) + v * static_cast<float>(dv)) * 0.5f, normal});
      mesh.indices.insert(mesh.indices.end(),
                          {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2), first,
                           static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
    }
  }
}

void AddCaps(MeshData& mesh, float radius, float bottom, float top) {
  Revolve(mesh, {{0, bottom, 0, -1}, {radius, bottom, 0, -1}});
  Revolve(mesh, {{radius, top, 0, 1}, {0, top, 0, 1}});
}

}  // namespace

bool HasFarForm(platform::MeshShape shape) { return shape == platform::MeshShape::Sphere; }

MeshData BuildMesh(platform::MeshShape shape, MeshDetail detail) {
  MeshData mesh;
  switch (shape) {
    case platform::MeshShape::Cube:
      AddCube(mesh);
      break;
    case platform::MeshShape::Sphere: {
      std::vector<Ring> rings;
      // Segments a multiple of four and an even number of bands keep the poles and the equator's
      // four extremes on the unit box at both details.
      const bool far = detail == MeshDetail::Far;
      AddEllipsoidRings(rings, 0.5f, 0.5f, 0, 0, kPi, far ? 6 : 10);
      Revolve(mesh, rings, far ? 12 : kSegments);
      break;
    }
    case platform::MeshShape::Cylinder:
      Revolve(mesh, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}});
      AddCaps(mesh, 0.5f, -0.5f, 0.5f);
      break;
    case platform::MeshShape::Cone:
      // The side leans in by its slope: radius 0.5 over height 1 gives the normal (1, 0.5).
      Revolve(mesh, {{0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}});
      Revolve(mesh, {{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}});
      break;
    case platform::MeshShape::Capsule: {
      // Rounded ends a quarter of the height each, so the shape still reads as a capsule
      // when the object's scale makes it tall.
      std::vector<Ring> rings;
      AddEllipsoidRings(rings, 0.5f, 0.25f, -0.25f, 0, kPi / 2, 4);
      AddEllipsoidRings(rings, 0.5f, 0.25f, 0.25f, kPi / 2, kPi, 4);
      Revolve(mesh, rings);
      break;
    }
    case platform::MeshShape::Disc:
      AddCaps(mesh, 0.5f, 0, 0);
      break;
  }
  return mesh;
}

}  // namespace render
