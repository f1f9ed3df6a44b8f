// Screw: one screw lying on the map. The vacuum takes it; a screw already taken today stays
// gone when the map is made again.
#pragma once

#include "platform/channel.h"
#include "platform/component.h"
#include "platform/math.h"

class Screw : public platform::Component {
public:
  int id = 0;

  void TakeScrew(const platform::Vec3& center);

  void Awake() override;
  void Start() override;

private:
  platform::Subscription reached_;
};
