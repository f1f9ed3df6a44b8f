#include "render/renderer.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <optional>

#include "engine/ui_system.h"
#include "engine/virtual_camera_system.h"
#include "platform/log.h"
#include "platform/virtual_camera.h"
#include "render/joystick_painter.h"
#include "render/ui_painter.h"

namespace render {
namespace {

// The horizon colour of the sky, which also shows wherever the scene leaves its gradient out.
constexpr float kSky[3] = {0.91f, 0.965f, 1.0f};
// Above the followed object's origin (its feet), about the middle of a standing figure.
constexpr float kFollowedMiddle = 0.9f;

// A scene with every kind of drawing in it: each shape opaque, casting a shadow and see-through,
// one particle, and the sky behind them, in front of a camera that looks a little down.
SceneDrawList EveryDrawingState(platform::Camera& camera) {
  camera.position = platform::Vec3(0, 3, -6);
  camera.rotation = glm::angleAxis(glm::radians(10.0f), platform::Vec3(1, 0, 0));
  SceneDrawList scene;
  const MeshInstance instance{glm::translate(platform::Mat4(1.0f), platform::Vec3(0, 0.5f, 4)),
                              platform::Color{1, 1, 1, 1}};
  for (int s = 0; s < kMeshShapeCount; ++s) {
    scene.opaque[static_cast<std::size_t>(s)].push_back(instance);
    scene.casters[static_cast<std::size_t>(s)].push_back(instance);
    scene.seeThrough.push_back({static_cast<platform::MeshShape>(s), {instance.model, {1, 1, 1, kFadedAlpha}}, 0, 0});
  }
  scene.particles.push_back({platform::Vec3(0, 0.5f, 4), 0.5f, platform::Vec4(1), 0});
  return scene;
}

std::optional<platform::Vec3> FollowedPoint(const platform::VirtualCameraSystem& cameras) {
  const platform::VirtualCamera* live = cameras.Live();
  if (!live || !live->follow) return std::nullopt;
  return live->follow->transform.position() + platform::Vec3(0, kFollowedMiddle, 0);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  std::string fontError;
  r->font_ = FontAtlas::LoadGameFont(fontError);
  if (!r->font_) platform::Log::Write("Texts will not show: " + fontError);
  r->scene_ = SceneRenderer::Create(error);
  if (!r->scene_) return nullptr;
  r->ui_ = UiRenderer::Create(r->font_.get(), error);
  if (!r->ui_) return nullptr;
  // Every program is built: the driver may now drop its compiler's built-in library.
  glReleaseShaderCompiler();
  if (r->font_) r->font_->ReleasePixels();
  r->uiList_ = std::make_unique<UiDrawList>(r->font_.get());
  r->DrawEveryStateOnce();
  // Handed to the driver now rather than with the first frame's calls.
  glFlush();
  return r;
}

void Renderer::DrawEveryStateOnce() {
  platform::Camera camera;
  const SceneDrawList scene = EveryDrawingState(camera);
  scene_->Draw(scene, camera, 1, 1);
  uiList_->Clear();
  uiList_->AddRect({{0, 0}, {1, 1}}, platform::Color{1, 1, 1, 1});
  ui_->Draw(*uiList_, 1, 1);
}

FrameStats Renderer::Draw(const WorldView& world, int width, int height, const UiDrawList& overlay) {
  FrameStats stats;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(kSky[0], kSky[1], kSky[2], 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Before any virtual camera goes live (the boot screen) there is no scene to look at.
  if (world.cameras.Live()) {
    const platform::Camera& camera = world.cameras.Output();
    sceneWalk_.Collect(world, camera.position, FollowedPoint(world.cameras),
                       SceneRenderer::Views(camera, width, height), sceneList_);
    stats.meshes = sceneList_.meshCount();
    stats.drawCalls += scene_->Draw(sceneList_, camera, width, height);
  }
  uiList_->Clear();
  PaintUi(world.ui, *uiList_);
  PaintJoystick(world.joystick, height, *uiList_);
  stats.drawCalls += ui_->Draw(*uiList_, width, height);
  stats.drawCalls += ui_->Draw(overlay, width, height);
  return stats;
}

std::vector<std::uint8_t> Renderer::ReadPixels(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // A screenshot is opaque, whatever alpha the window's format reads back.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // GL rows start at the bottom; image files start at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = pixels.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* bottom = pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return pixels;
}

}  // namespace render
