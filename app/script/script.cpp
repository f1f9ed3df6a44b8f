/*
 * Turns one script line into a typed command or an error message. The line is split into words,
 * the first word picks the command, and small helpers check the count and range of its numbers
 * before they are narrowed to float. Nothing is executed here; an error always comes with
 * NoCommand.
 */
#include "app/script/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "app/script/decimal.h"
#include "app/script/excerpt.h"
#include "platform/number_text.h"

namespace app {
namespace {

std::string Show(double value) { return platform::NumberText(value); }

// Empty when text is a finite decimal number, else what is wrong with it.
std::string ParseNumber(const std::string& text, double& out) {
  double value = 0;
  const DecimalResult read = ReadDecimal(text, value);
  if (read == DecimalResult::OutOfRange) return Quoted(text) + " is out of range";
  if (read != DecimalResult::Ok) return Quoted(text) + " is not a number";
  // ReadDecimal accepts "inf" and "nan" as numbers. They must stop here, since NaN compares false
  // with everything and would slip through the range checks below.
  if (!std::isfinite(value)) return Quoted(text) + " is not a finite number";
  out = value;
  return "";
}

}  // namespace

ParsedLine ParseScriptLine(const std::string& line) {
  // Checked before splitting; a line that ReadScriptLine cut at one character over the limit is
  // refused here.
  if (line.size() > kMaxScriptLine)
    return {NoCommand{}, "line is longer than " + std::to_string(kMaxScriptLine) + " characters"};
  std::vector<std::string> words;
  // The cast matters: isspace is undefined for negative values, which bytes above 127 can be where
  // char is signed.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  for (auto at = line.begin(); at != line.end();) {
    at = std::find_if_not(at, line.end(), space);
    const auto end = std::find_if(at, line.end(), space);
    // Trailing spaces leave an empty range here. Skipping it keeps each word non-empty, which the
    // words[0][0] test relies on.
    if (at != end) words.emplace_back(at, end);
    at = end;
  }
  if (words.empty() || words[0][0] == '#') return {NoCommand{}, ""};

  const std::string& name = words[0];
  // Demands exactly count numbers after the command name and appends them to out in order; the
  // first bad word ends it with an error.
  auto numbers = [&](std::size_t count, std::vector<double>& out, const char* shape) -> std::string {
    if (words.size() != count + 1) return name + " takes " + shape;
    for (std::size_t i = 1; i <= count; ++i) {
      double f = 0;
      if (auto e = ParseNumber(words[i], f); !e.empty()) return name + ": " + e;
      out.push_back(f);
    }
    return "";
  };
  auto seconds = [&](double value) -> std::string {
    if (value < 0) return name + ": SECONDS must not be negative";
    if (value > kMaxScriptSeconds)
      return name + ": SECONDS must be at most " + Show(kMaxScriptSeconds) + ", got " + Show(value);
    return "";
  };
  // Clamps while still a double, so 1e300 becomes 1 instead of overflowing the float. Axes are
  // clamped, whereas durations and coordinates out of range are refused.
  auto axis = [](double value) { return static_cast<float>(std::clamp(value, -1.0, 1.0)); };

  std::vector<double> n;
  if (name == "stick") {
    if (auto e = numbers(3, n, "H V SECONDS"); !e.empty()) return {NoCommand{}, e};
    if (auto e = seconds(n[2]); !e.empty()) return {NoCommand{}, e};
    return {StickCommand{axis(n[0]), axis(n[1]), static_cast<float>(n[2])}, ""};
  }
  if (name == "wait") {
    if (auto e = numbers(1, n, "SECONDS"); !e.empty()) return {NoCommand{}, e};
    if (auto e = seconds(n[0]); !e.empty()) return {NoCommand{}, e};
    return {WaitCommand{static_cast<float>(n[0])}, ""};
  }
  if (name == "walkto") {
    if (auto e = numbers(2, n, "X Z"); !e.empty()) return {NoCommand{}, e};
    for (double c : n)
      if (std::abs(c) > kMaxScriptCoordinate)
        return {NoCommand{}, "walkto: X and Z must lie within " + Show(kMaxScriptCoordinate) + ", got " + Show(c)};
    return {WalkToCommand{static_cast<float>(n[0]), static_cast<float>(n[1])}, ""};
  }
  if (name == "tap") {
    if (words.size() != 2) return {NoCommand{}, "tap takes NAME"};
    return {TapCommand{words[1]}, ""};
  }
  // ParseAdsCommand expects the whole line, so the words go over with "ads" still first.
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
  return {NoCommand{}, "unknown command " + Quoted(name)};
}

}  // namespace app
