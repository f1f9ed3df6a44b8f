// The renderer: draws one frame of a world - its 3D scene from the live camera, then its UI,
// then whatever overlay the app adds - into the current GL context's default framebuffer.
// It only reads the world, through a read-only view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/font_atlas.h"
#include "render/scene_draw_list.h"
#include "render/scene_renderer.h"
#include "render/scene_walk.h"
#include "render/ui_draw_list.h"
#include "render/ui_renderer.h"
#include "render/world_view.h"

namespace render {

struct FrameStats {
  int drawCalls = 0;
  std::size_t meshes = 0;
};

class Renderer {
public:
  // Needs a current OpenGL ES 3.0 (or WebGL2) context. nullptr (and the reason) on failure.
  // Without the font the game still draws, only without text (the reason goes to the log).
  static std::unique_ptr<Renderer> Create(std::string& error);

  // The font for overlays drawn by the app; null when it could not be loaded.
  const FontAtlas* font() const { return font_.get(); }

  FrameStats Draw(const WorldView& world, int width, int height, const UiDrawList& overlay);

  // The framebuffer's pixels as RGBA rows from the top.
  static std::vector<std::uint8_t> ReadPixels(int width, int height);

private:
  Renderer() = default;
  // A software rasteriser compiles code for each combination of drawing state the first time it
  // meets it, and holds the compiler's memory meanwhile. Drawing them all into a one-pixel corner
  // that the first frame then clears does that when the renderer is made instead of in the
  // middle of play; a browser's GPU process does it while the page goes on reading the content.
  void DrawEveryStateOnce();

  std::unique_ptr<FontAtlas> font_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  SceneWalk sceneWalk_;
  SceneDrawList sceneList_;
  std::unique_ptr<UiDrawList> uiList_;
};

}  // namespace render
