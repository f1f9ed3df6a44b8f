// Time and device: frame and physics-step durations, game time scale, target frame rate,
// screen size, the seeded random source and application pause state.
#pragma once

#include <cstdint>

namespace platform {

class Time {
public:
  // The duration of the last frame in game seconds; inside a physics step, the step length.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Game seconds since the start; advanced at the start of each frame.
  static double GameTime();
  static std::int64_t FrameCount();
  static bool InPhysicsStep();
};

class Application {
public:
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool IsPaused();
  // Asks the app to close as a player would (the store is already up to date).
  static void Quit();
  static bool QuitRequested();
};

class Screen {
public:
  static int Width();
  static int Height();
};

// One seeded source for every random draw of the game, so that a run can be replayed.
class Random {
public:
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform integer in [min, max), max excluded; min when max <= min.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float Value();
  static void Seed(std::uint64_t seed);
};

}  // namespace platform
