// Dialog: the end-of-day money dialog. It offers, for a rewarded video, the money the day's
// garbage could still have paid, and it is the one way on to the next day.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

class Dialog : public platform::Component {
public:
  static inline platform::Ref<Dialog> DialogManeger;

  platform::Ref<platform::Text> moneytxt;

  void SetMoney();
  void TakeMoney();
  void LostIt();

  void Start() override;
  // Each showing recomputes the offer.
  void OnEnable() override;

private:
  void Leave();
};
