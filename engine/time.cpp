/*
 * Gives game code static access to time, application, screen and random state by forwarding each
 * call to whatever World::Current() returns at that moment. Nothing is cached here, so a setter
 * and a later getter agree only while the same world stays current.
 */
#include "platform/time.h"
#include "engine/world.h"

namespace platform {

float Time::DeltaTime() { return World::Current().deltaTime(); }
float Time::UnscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
float Time::FixedDeltaTime() { return World::Current().fixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { World::Current().setFixedDeltaTime(seconds); }
float Time::TimeScale() { return World::Current().timeScale(); }
void Time::SetTimeScale(float scale) { World::Current().setTimeScale(scale); }
double Time::GameTime() { return World::Current().gameTime(); }
std::int64_t Time::FrameCount() { return World::Current().frameCount(); }
bool Time::InPhysicsStep() { return World::Current().inPhysicsStep(); }

int Application::TargetFrameRate() { return World::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { World::Current().targetFrameRate = framesPerSecond; }
bool Application::IsPaused() { return World::Current().paused(); }
// Only raises a flag and returns, so the caller's remaining code still runs; QuitRequested reads
// the same flag.
void Application::Quit() { World::Current().quitRequested = true; }
bool Application::QuitRequested() { return World::Current().quitRequested; }

int Screen::Width() { return World::Current().screenWidth(); }
int Screen::Height() { return World::Current().screenHeight(); }

float Random::Range(float min, float max) { return World::Current().random.Range(min, max); }
// Chosen when both arguments are ints; a mixed call such as Range(0, 1.5f) is ambiguous between
// these two overloads.
int Random::Range(int min, int max) { return World::Current().random.Range(min, max); }
// Draws from the same generator as Range, so Seed governs both.
float Random::Value() { return World::Current().random.Range(0.0f, 1.0f); }
void Random::Seed(std::uint64_t seed) { World::Current().random.Seed(seed); }

}  // namespace platform
