// Every text the game can show is drawn from either embedded face: the boot screen, the game scene
// with every panel, hint and label (shown or not), the interlude, and the ad's card.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/frontend/ad_overlay.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "render/font_atlas.h"
#include "render/text_layout.h"
#include "tests/flow/booted_game.h"

namespace {

// Takes an object's own texts first, then goes down through its children. It never asks whether an
// object is active, so the words on a panel that is still hidden are gathered as well.
void CollectTexts(platform::GameObject& object, std::vector<std::string>& out) {
  for (const platform::Text* text : object.GetComponents<platform::Text>()) out.push_back(text->text);
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectTexts(object.transform.GetChild(i).gameObject, out);
}

// Appends to what is already in out, so the test can call it once per scene and check the texts of
// all of them together.
void CollectScene(const platform::Scene& scene, std::vector<std::string>& out) {
  for (const auto& root : scene.roots()) CollectTexts(*root, out);
}

TEST(FontAtlasDrawableTest, EveryTextTheGameCanShowIsInTheFont) {
  std::string error;
  const auto font = render::FontAtlas::LoadGameFont(error);
  ASSERT_NE(font, nullptr) << error;

  std::vector<std::string> texts{app::AdOverlay::kTitle, app::AdOverlay::kCountdown, app::AdOverlay::kEarned,
                                 app::AdOverlay::kClose};
  testing_support::BootedGame game;
  CollectScene(game.h.scene(), texts);
  ASSERT_TRUE(game.RunUntilGameDay());
  game.h.RunFor(1);
  CollectScene(game.h.scene(), texts);
  game.h.LoadScene("NextDay");
  game.h.Frame(testing_support::BootedGame::kFrame);
  CollectScene(game.h.scene(), texts);
  // Guards against a pass with nothing checked: if the scene walks found no text, only the four ad
  // strings would be here.
  ASSERT_GT(texts.size(), 50u);

  // Colour tags steer the drawing and are not drawn, so they are cut out before the lookup:
  // "<color=red>5</color>" leaves just "5".
  const std::regex markup("</?color[^>]*>");
  // A set, so that a text met in several scenes, or lacking a character in both faces, is reported
  // once.
  std::set<std::string> missing;
  for (const std::string& text : texts)
    for (char32_t c : render::DecodeUtf8(std::regex_replace(text, markup, "")))
      for (const render::FontFace face : {render::FontFace::Body, render::FontFace::Display})
        if (c != '\n' && !font->Find(c, face))
          missing.insert("U+" + std::to_string(static_cast<unsigned>(c)) + " in \"" + text + "\"");
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string list;
    for (const std::string& m : missing) list += m + "\n";
    return list;
  }();
}

}  // namespace
