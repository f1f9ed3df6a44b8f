// Client: the character who poses the day's requests. Its bubble and mood follow the day;
// walking up to it slides the request panel in, walking away slides it out.
#pragma once

#include <array>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/physics.h"

class Client : public platform::Component {
public:
  static inline platform::Ref<Client> ClientManeger;

  std::array<platform::Ref<platform::GameObject>, 3> Infos;
  platform::Ref<platform::Animator> myanimator;

  void CheckInfo();
  void RequestComplete();
  void ClientBase();
  void DayComplete();
  void Info(int i);
  // The bubble shown now, or -1 when none is.
  int ShownInfo() const;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};
