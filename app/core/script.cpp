/*
 * Turns one script line into a typed command or an error message. The line is split at white
 * space, the first word picks the command, and the rest are checked for count and form. NoCommand
 * with an empty message means a blank or comment line, NoCommand with a message a mistake.
 */
#include "app/core/script.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace app {
namespace {

// stof stops at the first character it cannot use, so "1.5x" uses 3 of 4 characters and is
// refused. It throws when there is no number or it is out of range, and it reads "inf" and "nan",
// which isfinite turns away.
bool ParseFloat(const std::string& text, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

ParsedLine ParseScriptLine(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty() || words[0][0] == '#') return {NoCommand{}, ""};

  const std::string& name = words[0];
  auto numbers = [&](std::size_t count, std::vector<float>& out, const char* shape) -> std::string {
    // The command's own word counts too: stick with three numbers is four words.
    if (words.size() != count + 1) return name + " takes " + shape;
    for (std::size_t i = 1; i <= count; ++i) {
      float f = 0;
      if (!ParseFloat(words[i], f)) return name + ": '" + words[i] + "' is not a number";
      out.push_back(f);
    }
    return "";
  };

  std::vector<float> n;
  if (name == "stick") {
    if (auto e = numbers(3, n, "H V SECONDS"); !e.empty()) return {NoCommand{}, e};
    if (n[2] < 0) return {NoCommand{}, "stick: SECONDS must not be negative"};
    return {StickCommand{n[0], n[1], n[2]}, ""};
  }
  if (name == "wait") {
    if (auto e = numbers(1, n, "SECONDS"); !e.empty()) return {NoCommand{}, e};
    if (n[0] < 0) return {NoCommand{}, "wait: SECONDS must not be negative"};
    return {WaitCommand{n[0]}, ""};
  }
  if (name == "walkto") {
    if (auto e = numbers(2, n, "X Z"); !e.empty()) return {NoCommand{}, e};
    return {WalkToCommand{n[0], n[1]}, ""};
  }
  if (name == "tap") {
    if (words.size() != 2) return {NoCommand{}, "tap takes NAME"};
    return {TapCommand{words[1]}, ""};
  }
  if (name == "ads") {
    AdsCommand ads;
    if (auto e = ParseAdsCommand(words, ads); !e.empty()) return {NoCommand{}, e};
    return {ads, ""};
  }
  if (name == "state" || name == "quit") {
    if (words.size() != 1) return {NoCommand{}, name + " takes no arguments"};
    if (name == "state") return {StateCommand{}, ""};
    return {QuitCommand{}, ""};
  }
  return {NoCommand{}, "unknown command '" + name + "'"};
}

}  // namespace app
