// EngineSystem: a piece of the engine that the frame loop drives at fixed points
// (physics, tweens, animation, the simulated ad network, ...).
#pragma once

namespace platform {

class GameObject;

class EngineSystem {
public:
  virtual ~EngineSystem() = default;
  // Start of a frame, before any component call: deliver events queued in earlier frames.
  virtual void OnFrameStart(float /*deltaSeconds*/) {}
  // Inside each physics step, after the components' physics-step calls.
  virtual void OnPhysicsStep(float /*stepSeconds*/) {}
  // After the frame calls, next to the timed routines.
  virtual void OnFrame(float /*deltaSeconds*/) {}
  // An object's pose changed (it or one of its ancestors was moved).
  virtual void OnObjectMoved(GameObject& /*object*/) {}
  // An object is about to be destroyed (its components have had OnDestroy).
  virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

}  // namespace platform
