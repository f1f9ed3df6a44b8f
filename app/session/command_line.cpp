/*
 * Turns the program's arguments into a CommandLine, driven by a table of options. ParseCommandLine
 * looks up each word, fetches a value if the row asks for one, and lets the row's function check
 * and store it. The first error stops the parsing. Rules that involve two options are checked once
 * the whole list has been read, so the order of the arguments does not matter to them.
 */
#include "app/session/command_line.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "app/script/decimal.h"
#include "app/script/excerpt.h"
#include "app/script/script.h"

namespace app {
namespace {

// Reads floating-point types through ReadDecimal and integers through from_chars. Both demand that
// the whole text be used, so "12px" fails, and a minus sign fails for an unsigned type such as the
// seed.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  if constexpr (std::is_floating_point_v<Number>) {
    double value = 0;
    // "inf" and "nan" count as Ok here, so a caller that needs a finite number has to test for it,
    // as --after does.
    if (ReadDecimal(text, value) != DecimalResult::Ok) return false;
    out = static_cast<Number>(value);
    return true;
  } else {
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
  }
}

// A few months of play: enough for any soak, small enough to finish.
constexpr int kMaxDays = 10000;

// Larger than any screen; a window this size still fits in memory.
constexpr int kMaxWindowSide = 16384;

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. On failure width may already have been overwritten, so the caller must
// give up on the options.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

}  // namespace

// Written by hand apart from the option table, so a new option has to be added in both places.
const char* Usage() {
  return "usage: sweepday [--size WxH] [--fullscreen] [--data-dir DIR] [--seed N] [--script FILE|-]\n"
         "                [--screenshot FILE --after SECONDS] [--autoplay [--days N]]\n"
         "       sweepday --headless [--data-dir DIR] [--seed N] [--script FILE|-]\n"
         "       sweepday --headless --autoplay [--days N] [--data-dir DIR] [--seed N]\n"
         "       sweepday --print-save [--data-dir DIR]\n";
}

namespace {

// One row an option: the word it takes (nullptr for a switch) and how it sets the options; a
// non-empty return is the error, already naming the option.
struct Option {
  const char* name;
  // Doubles as the end of the message for a missing value, as in "--seed needs a number".
  const char* needs;
  // A plain function pointer is enough because the functions in the table capture nothing; they
  // reach the options through the parameter.
  std::string (*apply)(CommandLine& o, const std::string& value);
};

constexpr Option kOptions[] = {
    {"--headless", nullptr,
     [](CommandLine& o, const std::string&) {
       o.headless = true;
       return std::string();
     }},
    {"--print-save", nullptr,
     [](CommandLine& o, const std::string&) {
       o.printSave = true;
       return std::string();
     }},
    {"--fullscreen", nullptr,
     [](CommandLine& o, const std::string&) {
       o.fullscreen = true;
       return std::string();
     }},
    {"--autoplay", nullptr,
     [](CommandLine& o, const std::string&) {
       o.autoplay = true;
       return std::string();
     }},
    {"--data-dir", "a directory",
     [](CommandLine& o, const std::string& v) {
       o.dataDir = v;
       return std::string();
     }},
    {"--script", "a file name or -",
     [](CommandLine& o, const std::string& v) {
       o.script = v;
       return std::string();
     }},
    {"--screenshot", "a PNG file name",
     [](CommandLine& o, const std::string& v) {
       o.screenshot = v;
       return std::string();
     }},
    {"--seed", "a number",
     [](CommandLine& o, const std::string& v) {
       return ParseNumber(v, o.seed) ? std::string() : "--seed needs a whole number, got " + Quoted(v);
     }},
    {"--days", "a number of days",
     [](CommandLine& o, const std::string& v) {
       // Zero is refused even though it is the default. That way days above 0 proves the option
       // was given, which the check at the end of ParseCommandLine relies on.
       if (ParseNumber(v, o.days) && o.days >= 1 && o.days <= kMaxDays) return std::string();
       return "--days needs a whole number from 1 to " + std::to_string(kMaxDays) + ", got " + Quoted(v);
     }},
    {"--size", "a size such as 1280x720",
     [](CommandLine& o, const std::string& v) {
       // The form is checked before the limit, so 20000x100 gets the message about the largest
       // side and "wide" gets the one about the form.
       if (!ParseSize(v, o.width, o.height)) return "--size needs WIDTHxHEIGHT, got " + Quoted(v);
       if (o.width > kMaxWindowSide || o.height > kMaxWindowSide)
         return "--size: each side must be at most " + std::to_string(kMaxWindowSide) + ", got " + Quoted(v);
       return std::string();
     }},
    {"--after", "a number of seconds",
     [](CommandLine& o, const std::string& v) {
       // The finite test is needed for NaN, which passes both comparisons with a bound.
       if (!ParseNumber(v, o.screenshotAfter) || !std::isfinite(o.screenshotAfter) || o.screenshotAfter < 0)
         return "--after needs a number of seconds, got " + Quoted(v);
       if (o.screenshotAfter > kMaxScriptSeconds)
         return "--after must be at most " + std::to_string(static_cast<int>(kMaxScriptSeconds)) + " seconds, got " +
                Quoted(v);
       return std::string();
     }},
};

// Names must match exactly, so "--seed=5" is unknown. The result points into the static table, or
// is nullptr.
const Option* FindOption(const std::string& name) {
  for (const Option& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

// When error is set, options holds whatever was stored before the failure, so callers must look at
// error first. A repeated option overwrites the earlier value.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Option* option = FindOption(args[i]);
    if (!option) {
      result.error = "unknown option " + Quoted(args[i]);
      return result;
    }
    std::string value;
    if (option->needs) {
      if (i + 1 >= args.size()) {
        result.error = args[i] + " needs " + option->needs;
        return result;
      }
      // The next word is taken as it stands, even with a leading dash. That is how "-" reaches
      // --script, and how "--days -5" gets the range message instead of an unknown option.
      value = args[++i];
    }
    result.error = option->apply(o, value);
    if (!result.error.empty()) return result;
  }
  // At most one conflict is reported, the first in this order.
  if (o.headless && o.printSave)
    result.error = "--headless and --print-save cannot be combined";
  else if (o.autoplay && o.script)
    result.error = "--autoplay plays by itself and takes no --script";
  else if (o.days > 0 && !o.autoplay)
    result.error = "--days is for --autoplay";
  return result;
}

}  // namespace app
