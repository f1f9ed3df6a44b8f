#include "flow/Day.h"

#include <string>

#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"

void Day::Awake() {
  Maneger = this;
  daytotal = platform::PrefsStore::GetInt(keys::daytotaltxt);
  ShowLabel();
  animator->Play("Day_run");
}

void Day::NextDay() {
  daytotal = daytotal + 1;
  platform::PrefsStore::SetInt(keys::daytotaltxt, daytotal);
  animator->SetEnabled(true);
  ShowLabel();
  animator->Play("Day_run");
}

void Day::DayOff() {
  animator->SetEnabled(false);
  if (auto* label = gameObject().GetComponent<platform::Text>()) label->SetEnabled(false);
}

void Day::ShowLabel() {
  const std::string text = "DAY " + std::to_string(daytotal + 1);
  if (auto* label = gameObject().GetComponent<platform::Text>()) label->text = text;
  if (dayComplete && dayComplete->daytxt) dayComplete->daytxt->text = text;
}
