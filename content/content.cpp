#include "content/content.h"

#include "content/boot_scene.h"
#include "content/content_file.h"
#include "content/equipment_models.h"
#include "content/game_data.h"
#include "content/game_scene.h"
#include "content/map_templates.h"
#include "content/nextday_scene.h"
#include "content/sounds.h"

namespace content {

std::string RegisterContent() {
  try {
    const GameData data = LoadGameData();
    RegisterSounds();
    RegisterBootScene(data.services);
    RegisterGameScene(data);
    RegisterNextDayScene(data);
    RegisterMapTemplates(data);
    RegisterEquipmentModels(data.equipment);
    return "";
  } catch (const ContentError& error) {
    return error.what();
  }
}

const char* FirstScene() { return kBootScene; }

}  // namespace content
