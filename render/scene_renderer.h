// Draws the 3D scene from a draw list: the sun's shadow map of the casters, the lit opaque
// meshes, the sky's gradient behind them, the see-through meshes far to near, then the particles as camera-facing
// quads.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/virtual_camera_system.h"
#include "render/frustum.h"
#include "render/gl_mesh_set.h"
#include "render/gl_program.h"
#include "render/gl_stream_buffer.h"
#include "render/scene_draw_list.h"

namespace render {

class SceneRenderer {
public:
  // nullptr (and the reason) when a shader does not build. Without a usable shadow map it
  // draws without shadows.
  static std::unique_ptr<SceneRenderer> Create(std::string& error);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // What the passes of a frame of that size draw from: the camera's view and the sun's box.
  static std::vector<Frustum> Views(const platform::Camera& camera, int width, int height);
  // Draws into the bound framebuffer of the given size; returns the draw calls made.
  int Draw(const SceneDrawList& scene, const platform::Camera& camera, int width, int height);

private:
  SceneRenderer() = default;
  struct Matrices {
    platform::Mat4 view;  // the camera's view and projection
    platform::Mat4 sun;
  };
  void SetFixedUniforms();
  static Matrices MatricesOf(const platform::Camera& camera, int width, int height);
  int DrawShadowMap(const SceneDrawList& scene, const Frustum& sun, const platform::Vec3& eye);
  int DrawSeeThrough(const SceneDrawList& scene, const Frustum& view, const platform::Vec3& eye);
  int DrawSky(const platform::Mat4& viewProjection);
  int DrawParticles(const SceneDrawList& scene, const platform::Camera& camera);

  std::unique_ptr<GlProgram> lit_;
  std::unique_ptr<GlProgram> depth_;
  std::unique_ptr<GlProgram> particle_;
  std::unique_ptr<GlProgram> sky_;
  std::unique_ptr<GlMeshSet> meshes_;
  bool shadows_ = false;
  GLuint shadowTexture_ = 0;
  GLuint shadowFramebuffer_ = 0;
  GLuint particleArray_ = 0;
  GLuint skyArray_ = 0;
  GLuint particleCorners_ = 0;
  std::unique_ptr<GlStreamBuffer> particleInstances_;
  std::vector<float> particleStaging_;
  std::vector<MeshInstance> runStaging_;
};

}  // namespace render
