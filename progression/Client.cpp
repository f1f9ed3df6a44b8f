/*
 * Shows the client's mood and message from the stored day and request state, and opens the request
 * panel while the player stands near. Each mood method pairs one entry of Infos with an animation.
 */
#include "progression/Client.h"

#include "platform/prefs_store.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"

using platform::PrefsStore;

void Client::Start() {
  ClientManeger = this;
  CheckInfo();
}

// Hides all entries first so that just one shows; i must be a valid index.
void Client::Info(int i) {
  for (auto& info : Infos) info->SetActive(false);
  Infos[i]->SetActive(true);
}

// Gives -1 when no entry is showing.
int Client::ShownInfo() const {
  for (int i = 0; i < static_cast<int>(Infos.size()); ++i)
    if (Infos[i] && Infos[i]->activeSelf()) return i;
  return -1;
}

void Client::ClientBase() {
  Info(0);
  myanimator->Play("Client_sad");
}

void Client::RequestComplete() {
  Info(1);
  myanimator->Play("Client_fun");
}

void Client::DayComplete() {
  Info(2);
  myanimator->Play("Client_fun");
}

// The fun message for a finished day depends on both requests: with one taken and the other still
// 0, RequestComplete is shown; DayComplete needs both to be nonzero.
void Client::CheckInfo() {
  if (PrefsStore::GetInt(keys::isdaycomplete) != 1) {
    ClientBase();
  } else if (PrefsStore::GetInt(keys::isRequestTake(0)) != 0 && PrefsStore::GetInt(keys::isRequestTake(1)) != 0) {
    DayComplete();
  } else {
    RequestComplete();
  }
}

void Client::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) Request::RequestManager->TurnOn();
}

void Client::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) Request::RequestManager->TurnOff();
}
