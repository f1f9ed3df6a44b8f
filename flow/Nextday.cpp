/*
 * Builds the interlude from the number DayManager::Start stored: a state of 2 loads
 * NextDay/Stage2.
 */
#include "flow/Nextday.h"

#include "platform/animation.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"

void Nextday::Start() {
  state = platform::PrefsStore::GetInt(keys::state);
  Map = &platform::Instantiate(platform::Resources::Load("NextDay/Stage" + std::to_string(state)));
  human->GetComponent<platform::Animator>()->Play("human_run");
}

void Nextday::ChangeScene() { platform::SceneManager::LoadScene("GameDay"); }
