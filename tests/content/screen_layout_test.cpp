// The HUD and every panel, opened, on the screen shapes a phone or a tablet has: each shown
// graphic lies on the screen, each control is big enough for a finger, each text big enough to
// read and clear against what is behind it, no two controls that show together overlap, no two
// HUD pieces overlap, and the day's panels leave a reward that can still be taken uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>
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

// A screen in pixels; cssPixels: the page's sizes, where the minimums hold in CSS pixels as
// they are, rather than scaled from 720 px of the short side.
struct Screen {
  int width, height;
  bool cssPixels = false;
};

float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(const platform::Color& c) {
  return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
float Contrast(const platform::Color& a, const platform::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
platform::Color Over(const platform::Color& top, const platform::Color& under) {
  const float a = top.a;
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}
// The colours a text is drawn in: its own and those of its markup.
std::vector<platform::Color> TextColours(const platform::Text& text) {
  std::vector<platform::Color> colours{text.color};
  for (std::size_t at = text.text.find("<color=#"); at != std::string::npos; at = text.text.find("<color=#", at + 1)) {
    const std::string hex = text.text.substr(at + 8, 6);
    const auto byte = [&](int i) { return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.0f; };
    colours.push_back({byte(0), byte(2), byte(4), 1});
  }
  return colours;
}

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

// The day's confetti falls over the whole screen for a moment and takes no taps.
bool Decoration(const platform::Graphic& graphic) {
  return !graphic.raycastTarget && graphic.gameObject().name == "Confetti";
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
    const float shortSide = static_cast<float>(std::min(s.width, s.height));
    // A finger's 48 px (at 720 px of the short side on a screen measured in device pixels), and
    // 14 px of text (24 at 720 px there: what a 5-inch phone shows legibly).
    const float minimum = s.cssPixels ? 48.0f : 48.0f * shortSide / 720.0f;
    const float smallestText = s.cssPixels ? 14.0f : 24.0f * shortSide / 720.0f;
    const float slack = 0.5f;
    std::vector<std::pair<std::string, platform::Rect>> controls;
    std::vector<std::pair<const platform::Graphic*, platform::Rect>> drawn;
    const auto items = game.h.world().ui().DrawOrder();
    for (const auto& item : items) {
      const platform::GameObject& object = item.graphic->gameObject();
      // The backdrop fills the screen.
      if (object.name == "Backdrop" || Decoration(*item.graphic) || InAClosedPanel(object)) continue;
      const platform::Rect r = PixelRect(*item.graphic);
      if (r.width() <= 0 || r.height() <= 0) continue;  // scaled to nothing: not showing
      EXPECT_TRUE(r.min.x >= -slack && r.min.y >= -slack && r.max.x <= static_cast<float>(s.width) + slack &&
                  r.max.y <= static_cast<float>(s.height) + slack)
          << object.name << " at " << Describe(r) << " leaves the screen";
      const auto* text = dynamic_cast<const platform::Text*>(item.graphic);
      if (text && !text->text.empty()) {
        EXPECT_GE(static_cast<float>(text->fontSize) * item.canvas->scaleFactor(), smallestText - slack)
            << object.name << " \"" << text->text << "\" is too small to read";
        // What is behind it: the images drawn before it under its middle, over the scene.
        platform::Color behind{0.45f, 0.6f, 0.4f, 1};
        for (const auto& [graphic, rect] : drawn)
          if (dynamic_cast<const platform::Image*>(graphic) && rect.Contains(r.center()))
            behind = Over(graphic->color, behind);
        for (const platform::Color& colour : TextColours(*text))
          EXPECT_GE(Contrast(colour, behind), 4.5f)
              << object.name << " \"" << text->text << "\" is faint on what is behind it";
      }
      drawn.emplace_back(item.graphic, r);
      if (object.GetComponent<platform::Button>()) {
        EXPECT_GE(r.height(), minimum - slack) << object.name << " is too small to tap";
        EXPECT_GE(r.width(), minimum - slack) << object.name << " is too narrow to tap";
        controls.emplace_back(object.name, r);
      }
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(Overlap(controls[i].second, controls[j].second))
            << controls[i].first << " overlaps " << controls[j].first;
    CheckHudPiecesApart(items);
    CheckRewardsUncovered(items);
  }

  // The HUD's pieces (and the tutorial's banner and the first day's tip) each have a place of their
  // own: a piece is a child of the HUD's canvas (or a banner's, or the tips') with everything drawn under it.
  void CheckHudPiecesApart(const std::vector<platform::UiSystem::DrawItem>& items) {
    std::map<const platform::GameObject*, platform::Rect> pieces;
    for (const auto& item : items) {
      const platform::GameObject& canvas = item.canvas->gameObject();
      if (canvas.name != "HUD" && canvas.name != "Banner" && canvas.name != "Tips") continue;
      const platform::Transform* t = &item.graphic->transform();
      while (t->parent() && t->parent() != &canvas.transform) t = t->parent();
      const std::string& name = t->gameObject.name;
      // The flash fills the screen; the fill and the label lie on their backs.
      if (name == "FullFlash" || name == "CleaningFill" || name == "DayLabel") continue;
      const platform::Rect r = PixelRect(*item.graphic);
      if (r.width() <= 0 || r.height() <= 0) continue;
      auto [at, fresh] = pieces.try_emplace(&t->gameObject, r);
      if (!fresh) at->second = {glm::min(at->second.min, r.min), glm::max(at->second.max, r.max)};
    }
    for (auto a = pieces.begin(); a != pieces.end(); ++a)
      for (auto b = std::next(a); b != pieces.end(); ++b)
        EXPECT_FALSE(Overlap(a->second, b->second)) << a->first->name << " overlaps " << b->first->name;
  }

  // A reward button that can be pressed is drawn under nothing from another panel.
  void CheckRewardsUncovered(const std::vector<platform::UiSystem::DrawItem>& items) {
    const auto reachable = game.h.world().ui().ReachableButtons();
    for (const char* name : {"Reward1", "Reward2", "Reward3"}) {
      if (std::find(reachable.begin(), reachable.end(), name) == reachable.end()) continue;
      platform::GameObject* reward = platform::SceneManager::Find(name);
      const platform::Rect r = PixelRect(*reward->GetComponent<platform::Image>());
      bool above = false;
      for (const auto& item : items) {
        if (&item.graphic->gameObject() == reward) {
          above = true;
        } else if (above && item.graphic->color.a > 0.01f && !Decoration(*item.graphic) &&
                   !Below(item.graphic->gameObject(), *Request::RequestManager)) {
          EXPECT_FALSE(Overlap(PixelRect(*item.graphic), r)) << item.graphic->gameObject().name << " covers " << name;
        }
      }
    }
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
  game.h.RunFor(0.6);
  platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OnSetting();
  // The game stands still under the window: frames, not game time.
  for (int i = 0; i < 36; ++i) game.h.Frame(testing_support::BootedGame::kFrame);
  CheckWhatShows("settings window");
  platform::SceneManager::Find("Settings")->GetComponent<Setting>()->OffSetting();
  Request::RequestManager->TurnOn();
  game.h.RunFor(0.6);
  CheckWhatShows("request panel");
  // The day's panels over an open request panel with a reward still to take.
  Request::RequestManager->Dissabled[0]->SetActive(false);
  Request::RequestManager->ButtonDissabled[0]->SetActive(false);
  for (const auto* panel : {&UIManeger::ins->Daycomplete, &UIManeger::ins->Nextday, &UIManeger::ins->DiaLog}) {
    (*panel)->SetActive(true);
    game.h.RunFor(0.6);
    CheckWhatShows((*panel)->name + " over the request panel");
    (*panel)->SetActive(false);
  }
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
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}, Screen{1080, 2340}, Screen{1024, 768},
                                           Screen{360, 640, true}, Screen{390, 844, true}, Screen{844, 390, true},
                                           Screen{820, 1180, true}, Screen{1280, 720, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (info.param.cssPixels ? "Css" : "");
                         });

}  // namespace
