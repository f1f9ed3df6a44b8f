// The figures of the game: a round body on two short legs with a big head, dressed as the
// cleaner (shared by the game and interlude scenes) or as the client.
#pragma once

#include <memory>

#include "content/readers/game_data.h"
#include "platform/animation.h"
#include "platform/scene.h"

namespace content {

// The body stands this high on the legs; what the cleaner wears on his back or holds is
// placed for it.
inline constexpr float kLegLength = 0.25f;

struct FigureLook {
  float height;
  float width;
  platform::Color clothes;
  platform::Color trousers;
  platform::Color shoes;
};

// Adds "Body" (with the head and eyes in its own box) and the two legs, "LegLeft" and
// "LegRight", swinging from the hips, under figure; returns the body.
platform::GameObject& BuildFigure(platform::GameObject& figure, const FigureLook& look);
// Where BuildFigure puts the body.
platform::Vec3 BodyRest(const FigureLook& look);
// Swings the legs in turn over a clip of any length, starting and ending at rest.
void AddStride(platform::AnimationClip& clip, float seconds, float degrees);

// Adds the cleaner's body shapes under character and returns the controller with "human_idle"
// and "human_run".
std::shared_ptr<const platform::AnimatorController> BuildCharacter(platform::GameObject& character,
                                                                   const GameSettings& game);

}  // namespace content
