#include "content/content.h"

#include "content/boot_scene.h"
#include "content/content_file.h"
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
