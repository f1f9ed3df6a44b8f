// The end-of-day results card: one card near the top of the screen that the day's panels fill
// in as they come. Each panel is a section laid over the card, its pieces placed from the card's
// centre, so a section that comes later adds its rows and controls to what is already shown.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/UIManeger.h"

namespace content {

// A line of the card: centred words at a size that reads on a phone, filled in as the card shows.
struct ResultsLine {
  std::string name;
  platform::Vec2 wide{0, 0};     // its place on a landscape screen
  platform::Vec2 upright{0, 0};  // and on an upright one
  int fontSize = 28;
  bool twoLines = false;
};
platform::Text& AddResultsLine(platform::GameObject& section, const ResultsLine& line);
// Puts piece, placed at its landscape spot, at its spot on an upright screen.
void PlaceUpright(platform::GameObject& piece, platform::Vec2 upright, platform::Vec2 size);
// A section: switched off, covering the card, taking no taps itself.
platform::GameObject& AddResultsSection(platform::GameObject& canvas, const std::string& name);

// The card with the day's panels on it, registered with manager; returns the day-complete panel.
platform::GameObject& BuildDayResults(platform::GameObject& canvas, UIManeger& manager);

}  // namespace content
