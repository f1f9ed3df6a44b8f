// AssetManeger: the wallet. Holds money and screws, shows them in the HUD counters, counts
// the money collected from coins today and clears the day's pickup records at a new day.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

class AssetManeger : public platform::Component {
public:
  static inline platform::Ref<AssetManeger> Maneger;

  int money = 0;
  int screw = 0;
  int moneyhadtake = 0;
  platform::Ref<platform::Text> moneytxt;
  platform::Ref<platform::Text> screwtxt;
  platform::Ref<platform::GameObject> postarget;

  void AddMoney(int value);
  void AddScrew();
  void NextDay();
  // A reward paid straight into the balance: unlike AddMoney it is not counted as money
  // collected today. Held at the int limits rather than wrapping.
  void AddReward(int amount);
  // A purchase: refused, with nothing taken, when the wallet holds less than the price.
  bool SpendMoney(int price);
  bool SpendScrews(int price);

  void Awake() override;
  void Start() override;
};
