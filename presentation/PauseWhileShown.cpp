/*
 * Sets the shared time scale to 0 on enable and to 1 on disable, whatever it was before.
 */
#include "presentation/PauseWhileShown.h"

#include "platform/time.h"

void PauseWhileShown::OnEnable() { platform::Time::SetTimeScale(0); }
void PauseWhileShown::OnDisable() { platform::Time::SetTimeScale(1); }
