// The HUD and every panel, opened, on the screen shapes a phone or a tablet has: each shown
// graphic lies on the screen, each control is big enough for a finger, each text big enough to
// read, and no two controls that show together overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui_system.h"
#include "platform/scene.h"
#include "presentation/Setting.h"
#include "presentation/UIManeger.h"
#include "progression/BoostUI.h"
#include "progression/Request.h"
#include "progression/UpdateScript.h"
#include "tests/flow/booted_game.h"

namespace {

struct Screen {
  int width, height;
};

std::string Describe(const platform::Rect& r) {
  return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) + ", " +
         std::to_string(r.max.y) + ")";
}

// In screen pixels, y up.
platform::Rect PixelRect(const platform::Graphic& graphic) {
  const float scale = graphic.canvas()->scaleFactor();
  const platform::Rect r = graphic.WorldRect();
  return {r.min * scale, r.max * scale};
}

bool Below(const platform::GameObject& object, const platform::Component& holder) {
  for (const platform::Transform* t = &object.transform; t; t = t->parent())
    if (t == &holder.transform()) return true;
  return false;
}

// A closed sliding panel rests below the screen, out of sight by design. The request panel
// starts there without having been closed, so where a panel rests is what tells.
bool AtRest(const platform::Component& panel) {
  const platform::Vec3 d = panel.transform().position() - UIManeger::ins->startPos;
  return std::abs(d.x) < 0.5f && std::abs(d.y) < 0.5f;
}

bool InAClosedPanel(const platform::GameObject& object) {
  for (const platform::Component* panel : std::initializer_list<const platform::Component*>{
           UpdateScript::UpdateManager.get(), BoostUI::BoostUIManager.get(), Request::RequestManager.get()})
    if (AtRest(*panel) && Below(object, *panel)) return true;
  return false;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ScreenLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
  void SetUp() override {
    game.h.world().SetScreenSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(game.RunUntilGameDay());
  }

  void CheckWhatShows(const std::string& view) {
    SCOPED_TRACE(view);
    const Screen s = GetParam();
    // A finger's 48 px at 720 px of the screen's short side.
    const float minimum = 48.0f * static_cast<float>(std::min(s.width, s.height)) / 720.0f;
    // Text a 5-inch phone shows legibly: 24 px at 720 px of the short side.
    const float smallestText = 24.0f * static_cast<float>(std::min(s.width, s.height)) / 720.0f;
    const float slack = 0.5f;
    std::vector<std::pair<std::string, platform::Rect>> controls;
    for (const auto& item : game.h.world().ui().DrawOrder()) {
      const platform::GameObject& object = item.graphic->gameObject();
      if (object.name == "Backdrop" || InAClosedPanel(object)) continue;  // the backdrop fills the screen
      const platform::Rect r = PixelRect(*item.graphic);
      EXPECT_TRUE(r.min.x >= -slack && r.min.y >= -slack && r.max.x <= s.width + slack && r.max.y <= s.height + slack)
          << object.name << " at " << Describe(r) << " leaves the screen";
      const auto* text = dynamic_cast<const platform::Text*>(item.graphic);
      if (text && !text->text.empty()) {
        EXPECT_GE(static_cast<float>(text->fontSize) * item.canvas->scaleFactor(), smallestText - slack)
            << object.name << " \"" << text->text << "\" is too small to read";
      }
      if (object.GetComponent<platform::Button>()) {
        EXPECT_GE(r.height(), minimum - slack) << object.name << " is too small to tap";
        controls.emplace_back(object.name, r);
      }
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(Overlap(controls[i].second, controls[j].second))
            << controls[i].first << " overlaps " << controls[j].first;
  }

  testing_support::BootedGame game;
};

TEST_P(ScreenLayoutTest, TheHudAndEveryPanelStayWholeOnScreen) {
  CheckWhatShows("HUD");
  UpdateScript::UpdateManager->TurnOn();
  game.h.RunFor(0.6);
  CheckWhatShows("upgrade panel");
  UpdateScript::UpdateManager->TurnOff();
  BoostUI::BoostUIManager->TurnOn();
  BoostUI::BoostUIManager->icons[0]->SetActive(true);
  game.h.RunFor(0.6);
  CheckWhatShows("boost panel and badge");
  BoostUI::BoostUIManager->TurnOff();
  platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OnSetting();
  game.h.RunFor(0.6);
  CheckWhatShows("settings window");
  platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OffSetting();
  Request::RequestManager->TurnOn();
  game.h.RunFor(0.6);
  CheckWhatShows("request panel");
  Request::RequestManager->TurnOff();
  game.h.RunFor(0.6);
  // The day's panels, one after the other as the player meets them.
  for (const auto* panel : {&UIManeger::ins->Daycomplete, &UIManeger::ins->Nextday, &UIManeger::ins->DiaLog}) {
    (*panel)->SetActive(true);
    game.h.RunFor(0.6);
    CheckWhatShows((*panel)->name);
    (*panel)->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}, Screen{1080, 2340}, Screen{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
