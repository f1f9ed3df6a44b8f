#include "content/content.h"

#include "content/boot_scene.h"
#include "content/content_file.h"
#include "content/content_pack.h"
#include "content/embedded_files.h"
#include "content/equipment_models.h"
#include "content/game_data.h"
#include "content/game_scene.h"
#include "content/map_templates.h"
#include "content/nextday_scene.h"
#include "content/sounds.h"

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
    const GameData data = LoadGameData(files);
    RegisterSounds();
    RegisterBootScene(data.services);
    RegisterGameScene(data);
    RegisterNextDayScene(data);
    RegisterMapTemplates(data);
    RegisterEquipmentModels(data.equipment, data.game.upgradeBars);
    return "";
  } catch (const ContentError& error) {
    return error.what();
  }
}

const char* FirstScene() { return kBootScene; }

}  // namespace content
