/*
 * Turns the program's arguments into a filled options struct or one error message.
 * ParseCommandLine walks the arguments from left to right, overwriting defaults, and stops at the
 * first bad one. Rules about pairs of options wait until the walk is over, so argument order does
 * not matter to them. After an error the options may be half filled, so look at the error first.
 */
#include "app/core/command_line.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "app/core/decimal.h"
#include "app/core/excerpt.h"
#include "app/core/script.h"

namespace app {
namespace {

// Succeeds only if the whole text is one number, so 12abc is refused. ReadDecimal lets nan and inf
// through, so callers that need a finite value must check for it. After a failed integer read out
// may already hold the leading digits; use it only on true.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  if constexpr (std::is_floating_point_v<Number>) {
    double value = 0;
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

bool ParseSize(const std::string& text, int& width, int& height) {
  // The split is at the first x: 1280x720 gives 1280 and 720, while 1x2x3 leaves 2x3 for the
  // height and fails.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
         height > 0;
}

}  // namespace

const char* Usage() {
  return "usage: sweepday [--size WxH] [--fullscreen] [--data-dir DIR] [--seed N] [--script FILE|-]\n"
         "                [--screenshot FILE --after SECONDS] [--autoplay [--days N]]\n"
         "       sweepday --headless [--data-dir DIR] [--seed N] [--script FILE|-]\n"
         "       sweepday --headless --autoplay [--days N] [--data-dir DIR] [--seed N]\n"
         "       sweepday --print-save [--data-dir DIR]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Steps i onto the option's value, so the loop does not read it again as an option. The next
    // argument is taken as it stands, which lets --script accept a lone -. On null the error is
    // already set and the caller just returns.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--print-save") {
      o.printSave = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--data-dir") {
      const auto* v = value("a directory");
      if (!v) return result;
      o.dataDir = *v;
    } else if (arg == "--seed") {
      const auto* v = value("a number");
      if (!v) return result;
      if (!ParseNumber(*v, o.seed)) {
        result.error = "--seed needs a whole number, got " + Quoted(*v);
        return result;
      }
    } else if (arg == "--script") {
      const auto* v = value("a file name or -");
      if (!v) return result;
      o.script = *v;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--days") {
      const auto* v = value("a number of days");
      if (!v) return result;
      // The lower bound of 1 keeps 0 free to mean that --days was not given, which the check after
      // the loop relies on.
      if (!ParseNumber(*v, o.days) || o.days < 1 || o.days > kMaxDays) {
        result.error = "--days needs a whole number from 1 to " + std::to_string(kMaxDays) + ", got " + Quoted(*v);
        return result;
      }
    } else if (arg == "--size") {
      const auto* v = value("a size such as 1280x720");
      if (!v) return result;
      if (!ParseSize(*v, o.width, o.height)) {
        result.error = "--size needs WIDTHxHEIGHT, got " + Quoted(*v);
        return result;
      }
      if (o.width > kMaxWindowSide || o.height > kMaxWindowSide) {
        result.error = "--size: each side must be at most " + std::to_string(kMaxWindowSide) + ", got " + Quoted(*v);
        return result;
      }
    } else if (arg == "--screenshot") {
      const auto* v = value("a PNG file name");
      if (!v) return result;
      o.screenshot = *v;
    } else if (arg == "--after") {
      const auto* v = value("a number of seconds");
      if (!v) return result;
      // Comparisons with nan are false, so the range checks alone would let it pass; isfinite
      // stops it.
      if (!ParseNumber(*v, o.screenshotAfter) || !std::isfinite(o.screenshotAfter) || o.screenshotAfter < 0) {
        result.error = "--after needs a number of seconds, got " + Quoted(*v);
        return result;
      }
      if (o.screenshotAfter > kMaxScriptSeconds) {
        result.error = "--after must be at most " + std::to_string(static_cast<int>(kMaxScriptSeconds)) +
                       " seconds, got " + Quoted(*v);
        return result;
      }
    } else {
      result.error = "unknown option " + Quoted(arg);
      return result;
    }
  }
  // At most one conflict is reported, the first in this order.
  if (o.headless && o.printSave) result.error = "--headless and --print-save cannot be combined";
  else if (o.autoplay && o.script) result.error = "--autoplay plays by itself and takes no --script";
  else if (o.days > 0 && !o.autoplay) result.error = "--days is for --autoplay";
  return result;
}

}  // namespace app
