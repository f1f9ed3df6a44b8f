#include "presentation/ResultsSection.h"

#include "presentation/DayResults.h"

void ResultsSection::OnEnable() {
  if (DayResults::ins) DayResults::ins->Refresh();
}

// Also runs as the scene is taken down, when the figures' sources may be gone already.
void ResultsSection::OnDisable() {
  if (DayResults::ins) DayResults::ins->ShowCard();
}
