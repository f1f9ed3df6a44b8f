// Tutorial: leads a new player through the first moves — fill a bag, unload it, take a screw,
// open the upgrade panel, buy the first power upgrade — one hint at a time, with an arrow at
// the player's feet turned toward the hint. The step reached is stored, so it resumes.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

class Tutorial : public platform::Component {
public:
  platform::Ref<platform::GameObject> arrow;
  std::vector<platform::Ref<platform::GameObject>> tutorial;
  int currentStep = 0;
  platform::Vec3 Postarget{0, 0, 0};
  // How long the closing hint stays before the tutorial puts itself away.
  float doneSeconds = 4;

  void ShowTutorialStep(int stepIndex);
  void CheckStep(int index);
  void Step0();
  void Step1();
  void Step2();
  void Step3();
  void Step4();

  void Start() override;
  void FixedUpdate() override;

private:
  static constexpr int kLastStep = 5;
  void Advance();
  platform::Routine PutAway(float seconds);
};
