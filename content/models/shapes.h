// Small builders for the look of things: a child object that draws one shape.
#pragma once

#include <string>

#include "platform/rendering.h"
#include "platform/scene.h"

namespace content {

// A child of parent named name, drawing shape at local position with the given size.
platform::GameObject& AddShape(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                               const platform::Vec3& size, const platform::Color& color,
                               const platform::Vec3& position = {0, 0, 0});

// The same for a small part whose shadow would not show: it casts none, which keeps it out of
// the shadow pass.
platform::GameObject& AddDetail(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                                const platform::Vec3& size, const platform::Color& color,
                                const platform::Vec3& position = {0, 0, 0});

// A rod of shape (a capsule or cylinder, say) running from one local point to another, thickness across.
platform::GameObject& AddShapeBetween(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                                      const platform::Vec3& from, const platform::Vec3& to, float thickness,
                                      const platform::Color& color);

// Every shape under object is drawn see-through while it stands between the camera and the
// cleaner.
void FadeNearView(platform::GameObject& object);

}  // namespace content
