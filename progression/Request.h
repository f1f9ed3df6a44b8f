// Request: the client's three requests of the day on a sliding panel - clean 80 % of the
// bushes, recover every screw, clean 90 % - with their gauges, rewards and covers. Requests 1
// and 2 together complete the day; the third reward is paid for a rewarded video.
#pragma once

#include <array>

#include "platform/channel.h"
#include "platform/component.h"
#include "platform/ui.h"

class Request : public platform::Component {
public:
  static inline platform::Ref<Request> RequestManager;

  bool turnOff = false;
  std::array<platform::Ref<platform::GameObject>, 3> Dissabled;
  std::array<platform::Ref<platform::Image>, 3> Gauge;
  std::array<platform::Ref<platform::Text>, 3> Money;
  std::array<platform::Ref<platform::GameObject>, 3> Check;
  std::array<platform::Ref<platform::GameObject>, 3> ButtonDissabled;
  platform::Ref<platform::Text> Request2Text;
  std::array<int, 3> isRequestChecked{0, 0, 0};
  std::array<int, 3> isRequestTake{0, 0, 0};

  void TurnOn();
  void TurnOff();
  void CheckGauge();
  void CheckRequest(int i);
  void Request1Complete();
  void Request2Complete();
  void Request3Complete();
  void CheckAllRequestsCompleted();
  // At the start of a map: request i (0 to 2) whose condition the map already shows met is
  // achieved whatever its stored flag says, and a day whose two requests are both met is complete.
  void Follow(int i, bool met);
  void Reward1();
  void Reward2();
  void Reward3();
  void NextDay();

  // The reward a label shows; a label that does not hold a whole amount pays nothing.
  static int Amount(const platform::Text& label);

  void Start() override;

private:
  // Request i (0 to 2) completed: RequestiComplete.
  void Complete(int i);
  void Achieve(int i);
  void Pay(int i);
  void ShowTaken(int i);
  void WriteTexts();

  // What the cleaning and the screws report, heard while this is the request manager.
  std::array<platform::Subscription, 4> reports_;
};
