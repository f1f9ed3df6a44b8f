/*
 * Counts finished days in the prefs store and writes the count plus one to both the HUD label and
 * the day-complete panel.
 */
#include "flow/Day.h"

#include <cstdint>
#include <string>

#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

void Day::Awake() {
  Maneger = this;
  daytotal = saved::Int(keys::daytotaltxt, 0, saved::kIntMax);
  ShowLabel();
  animator->Play("Day_run");
}

void Day::NextDay() {
  daytotal = saved::Add(daytotal, 1);
  platform::PrefsStore::SetInt(keys::daytotaltxt, daytotal);
  // DayOff may have switched the animator off, so it is enabled before Play.
  animator->SetEnabled(true);
  ShowLabel();
  animator->Play("Day_run");
}

void Day::DayOff() {
  animator->SetEnabled(false);
  if (auto* label = gameObject().GetComponent<platform::Text>()) label->SetEnabled(false);
}

void Day::ShowLabel() {
  // Widened to 64 bits first, so adding one cannot overflow an int.
  const std::string text = "DAY " + std::to_string(std::int64_t(daytotal) + 1);
  if (auto* label = gameObject().GetComponent<platform::Text>()) label->text = text;
  if (dayComplete && dayComplete->daytxt) dayComplete->daytxt->text = text;
}
