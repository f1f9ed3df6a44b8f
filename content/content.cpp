/*
 * Loads all content data and hands it to the functions that register sounds, scenes, map templates
 * and equipment models. The data is read in full before the first registration, so a file that
 * fails to load leaves nothing registered.
 */
#include "content/content.h"

#include "content/models/equipment_models.h"
#include "content/objects/map_templates.h"
#include "content/readers/content_file.h"
#include "content/readers/content_pack.h"
#include "content/readers/embedded_files.h"
#include "content/readers/game_data.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/nextday_scene.h"
#include "content/sounds/sounds.h"

namespace content {

std::string RegisterContent() { return RegisterContent(EmbeddedFiles()); }

std::string RegisterContent(const std::map<std::string, std::string_view>& files) {
#ifdef SWEEPDAY_PACKED_CONTENT
  // The browser's game runs without exceptions: a damaged file is named before it is read.
  for (const auto& [name, bytes] : files)
    if (std::string problem = UnpackContent(bytes).problem; !problem.empty())
      return name + ": damaged packed content (" + problem + ")";
#endif
  try {
    // This object dies when the function returns, so whatever a registered builder needs later has
    // to be copied out of it.
    const GameData data = LoadGameData(files);
    RegisterSounds();
    RegisterBootScene(data.services);
    RegisterGameScene(data);
    RegisterNextDayScene(data);
    RegisterMapTemplates(data);
    RegisterEquipmentModels(data.equipment, data.game.upgradeBars);
    return "";
  } catch (const ContentError& error) {
    // Only content errors become a returned message; other exceptions go on to the caller.
    return error.what();
  }
}

const char* FirstScene() { return kBootScene; }

}  // namespace content
