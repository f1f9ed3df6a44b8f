// PanelAtRest: puts a sliding panel at the UI manager's resting place below the screen once
// the first frame has laid everything out, so a panel that starts closed is never seen before
// the player opens it.
#pragma once

#include "platform/component.h"
#include "platform/scene.h"
#include "presentation/UIManeger.h"

namespace content {

class PanelAtRest : public platform::Component {
public:
  void LateUpdate() override {
    if (UIManeger::ins) transform().SetPosition(UIManeger::ins->startPos);
    SetEnabled(false);
  }
};

}  // namespace content
