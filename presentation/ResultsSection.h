// ResultsSection: marks one of the day's panels as a section of the results screen, so the
// screen fills in (or closes) the moment the panel comes or goes, not a frame later. Added after
// the panel's own components, whose showing it follows.
#pragma once

#include "platform/component.h"

class ResultsSection : public platform::Component {
public:
  void OnEnable() override;
  void OnDisable() override;
};
