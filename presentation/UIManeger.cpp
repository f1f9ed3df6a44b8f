/*
 * Gives other components shared access to the day panels, the dialog and the slide positions, and
 * closes what is open when the day changes. Awake publishes the instance; the slide positions hold
 * the origin until Start has run.
 */
#include "presentation/UIManeger.h"

#include "platform/scene.h"
#include "presentation/SoundManeger.h"
#include "presentation/camerafix.h"
#include "progression/BoostUI.h"
#include "progression/Request.h"
#include "progression/UpdateScript.h"

void UIManeger::Awake() { ins = this; }

void UIManeger::Start() {
  targetPos = canvasRect->transform().position();
  startPos = targetPos;
  // One canvas height below the open position: with a height of 1920 and targetPos.y at 960,
  // startPos.y is -960.
  startPos.y -= canvasRect->rect().height();
}

void UIManeger::NextDay() {
  Daycomplete->SetActive(false);
  Nextday->SetActive(false);
  // These panels may be absent from a scene and are skipped then; the camera rig must exist.
  if (UpdateScript::UpdateManager) UpdateScript::UpdateManager->TurnOff();
  if (BoostUI::BoostUIManager) BoostUI::BoostUIManager->TurnOff();
  if (Request::RequestManager) Request::RequestManager->TurnOff();
  camerafix::CameraManager->OffFixOnce();
}

void UIManeger::OnDialog() {
  DiaLog->SetActive(true);
  SoundManeger::Maneger->Tap->Play();
}

void UIManeger::TurnOffTapInput() {
  for (auto& canvas : tapInput)
    if (canvas) canvas->tapDetection = false;
}

void UIManeger::TurnOnTapInput() {
  for (auto& canvas : tapInput)
    if (canvas) canvas->tapDetection = true;
}
