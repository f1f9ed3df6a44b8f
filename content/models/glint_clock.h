// GlintClock: poses the glints of one scene once a frame, each only when it is due, in one pass
// instead of an animator for every coin and screw.
#pragma once

#include <vector>

#include "content/models/glint.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace content {

class GlintClock : public platform::Component {
public:
  // The scene's clock, made there (as a root object) with its first glint.
  static GlintClock& Of(platform::Scene& scene);

  void Register(Glint& glint);
  void Unregister(Glint& glint);

  void Update() override;

private:
  std::vector<Glint*> glints_;
};

}  // namespace content
