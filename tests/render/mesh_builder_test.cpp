/*
 * Builds meshes with render::BuildMesh and checks that they fill their expected box, have unit
 * normals and wind their triangles outward. The same test body runs once for every row of the
 * table at the end, which supplies the shape, its detail and the extent it should reach.
 */
#include "render/mesh_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::MeshShape;
using platform::Vec3;

struct ShapeCase {
  MeshShape shape;
  const char* name;
  // The half extents the shape reaches along each axis.
  Vec3 extent;
  // Rows that name no detail test the near mesh.
  render::MeshDetail detail = render::MeshDetail::Near;
};

class MeshBuilderTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshBuilderTest, FillsTheUnitBoxWithOutwardFacingTriangles) {
  const render::MeshData mesh = render::BuildMesh(GetParam().shape, GetParam().detail);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);

  // Starting from the infinities lets the first vertex replace both bounds.
  Vec3 lo(INFINITY);
  Vec3 hi(-INFINITY);
  for (const auto& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  // Checking both ends also proves the mesh is centred on the origin. The disc's y extent of 0
  // means it must be flat.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(hi[axis], GetParam().extent[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(lo[axis], -GetParam().extent[axis], 1e-4f) << "axis " << axis;
  }

  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    // Its length is twice the triangle's area, so zero means the corners are in one line or
    // coincide. Its direction is the side from which a, b, c run counter-clockwise.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
    // Counter-clockwise seen from the side the normals point to: the side culling keeps.
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3 << " faces inward";
  }
}

// The names become part of the test names and must be unique, hence "FarSphere" beside "Sphere".
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderTest,
    ::testing::Values(ShapeCase{MeshShape::Cube, "Cube", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Sphere, "FarSphere", {0.5f, 0.5f, 0.5f}, render::MeshDetail::Far},
                      ShapeCase{MeshShape::Cylinder, "Cylinder", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Cone, "Cone", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Capsule, "Capsule", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{MeshShape::Disc, "Disc", {0.5f, 0.0f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
