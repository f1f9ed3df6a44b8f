/*
 * Plays script lines against a session. BeforeFrame pulls and parses lines until one needs time to
 * pass; Run carries out instant commands at once and keeps a stick, wait or walkto in active_,
 * which ContinueActive then checks on each later frame. The joystick is set before the frame that
 * uses it. The script ends at a quit, a failure or the end of a source that is not open-ended.
 */
#include "app/script/script_runner.h"

#include "app/script/excerpt.h"
#include "app/state/game_state.h"

#include <cmath>

#include "engine/ui_system.h"
#include "platform/joystick.h"
#include "platform/number_text.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace app {
namespace {

constexpr float kArrivalDistance = 0.5f;
constexpr double kWalkTimeout = 60.0;
// Frames are discrete; a wait ends in the frame that reaches its end within this margin.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

ScriptRunner::ScriptRunner(LineSource source, const std::string& sourceName, LineOut out, LineOut err)
    : source_(std::move(source)), sourceName_(Escaped(sourceName, 200)), out_(std::move(out)), err_(std::move(err)) {}

void ScriptRunner::Fail(int code, const std::string& message) {
  err_(sourceName_ + ":" + std::to_string(lineNumber_) + ": " + message);
  exitCode_ = code;
  finished_ = true;
}

void ScriptRunner::BeforeFrame(GameSession& session) {
  while (!finished_) {
    if (active_) {
      // True means the command needs another frame. False means it is over, and the loop goes
      // straight on to the next line in this same frame, unless a failure has set finished_.
      if (ContinueActive(session)) return;
      continue;
    }
    std::optional<std::string> line = source_();
    if (!line) {
      // An open-ended source is simply asked again before the next frame.
      finished_ = !openEnded_;
      return;
    }
    ++lineNumber_;
    ParsedLine parsed = ParseScriptLine(*line);
    if (!parsed.error.empty()) return Fail(2, parsed.error);
    Run(parsed.command, session);
  }
}

void ScriptRunner::Run(const Command& command, GameSession& session) {
  if (std::holds_alternative<StateCommand>(command)) return PrintState(session);
  if (std::holds_alternative<QuitCommand>(command)) {
    finished_ = true;
    return;
  }
  if (const auto* tap = std::get_if<TapCommand>(&command)) {
    const auto result = session.world().ui().TapObject(tap->name);
    // A missing object ends the script with code 1, while a tap that lands without pressing a
    // button is only reported and the script goes on.
    if (!result.found) return Fail(1, "tap " + Escaped(tap->name) + ": no UI object of that name is showing");
    if (!result.clicked)
      err_(sourceName_ + ":" + std::to_string(lineNumber_) + ": tap " + Escaped(tap->name) + " reached " +
           (result.hitName.empty() ? std::string("nothing") : Quoted(result.hitName)) + ", no button pressed");
    return;
  }
  if (const auto* ads = std::get_if<AdsCommand>(&command)) return ApplyAdsCommand(*ads, session.ads());
  // Blank lines and comments arrive as NoCommand and must not become active: ContinueActive takes
  // whatever is neither stick nor wait for a walkto.
  if (std::holds_alternative<NoCommand>(command)) return;
  active_ = command;
  // Frame time rather than game time: a wait also passes while the game stands still.
  activeStart_ = session.world().unscaledTime();
  if (const auto* stick = std::get_if<StickCommand>(&command)) session.world().joystick().SetAxes(stick->h, stick->v);
}

bool ScriptRunner::ContinueActive(GameSession& session) {
  platform::World& world = session.world();
  const double elapsed = world.unscaledTime() - activeStart_;
  auto finish = [&] {
    world.joystick().SetAxes(0, 0);
    active_.reset();
    return false;
  };
  if (const auto* stick = std::get_if<StickCommand>(&*active_))
    return elapsed + kTimeEpsilon >= stick->seconds ? finish() : true;
  // The margin absorbs rounding in summed frame times: for "wait 0.5", an elapsed 0.4999999
  // already counts. A wait of 0 ends in the frame that starts it.
  if (const auto* wait = std::get_if<WaitCommand>(&*active_))
    return elapsed + kTimeEpsilon >= wait->seconds ? finish() : true;

  const auto& walk = std::get<WalkToCommand>(*active_);
  // Looked up anew each frame, so no pointer is kept across a scene change.
  platform::GameObject* player = platform::SceneManager::FindWithTag("Player");
  if (!player) {
    finish();
    Fail(1, "walkto: there is no player in the scene");
    return false;
  }
  const platform::Vec3 at = player->transform.position();
  // Distance is measured on the ground plane, with world z in the vector's y; height is ignored.
  const platform::Vec2 toTarget(walk.x - at.x, walk.z - at.z);
  const float distance = glm::length(toTarget);
  // Tested before the timeout, so an arrival in the last moment counts. It also keeps the division
  // below away from zero.
  if (distance <= kArrivalDistance) return finish();
  if (elapsed >= kWalkTimeout) {
    finish();
    Fail(1, "walkto " + platform::FixedText(walk.x, 6) + " " + platform::FixedText(walk.z, 6) +
                ": not reached after 60 s (player at " + platform::FixedText(at.x, 6) + " " +
                platform::FixedText(at.z, 6) + ")");
    return false;
  }
  // Dividing by the distance gives a full-length push: a target 3 along x and 4 along z is 5 away
  // and sets the axes to 0.6 and 0.8.
  world.joystick().SetAxes(toTarget.x / distance, toTarget.y / distance);
  return true;
}

void ScriptRunner::PrintState(GameSession& session) { out_(state_.Line(session.world())); }

}  // namespace app
