/*
 * Turns a few numbers into drawn child objects and decides how they cast shadows and fade.
 * AddDetail and AddShapeBetween both go through AddShape and then adjust the child it returns, so
 * a change to AddShape reaches them too.
 */
#include "content/models/shapes.h"

#include <cmath>

namespace content {

platform::GameObject& AddShape(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                               const platform::Vec3& size, const platform::Color& color,
                               const platform::Vec3& position) {
  platform::GameObject& child = parent.scene()->CreateObject(name, &parent.transform);
  child.transform.SetLocalPosition(position);
  child.transform.SetLocalScale(size);
  auto& renderer = child.AddComponent<platform::MeshRenderer>();
  renderer.mesh = shape;
  renderer.material = platform::Material::Make(name, color);
  return child;
}

platform::GameObject& AddDetail(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                                const platform::Vec3& size, const platform::Color& color,
                                const platform::Vec3& position) {
  platform::GameObject& detail = AddShape(parent, name, shape, size, color, position);
  // AddShape has just added the renderer, so this lookup finds one.
  detail.GetComponent<platform::MeshRenderer>()->castShadows = false;
  return detail;
}

platform::GameObject& AddShapeBetween(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                                      const platform::Vec3& from, const platform::Vec3& to, float thickness,
                                      const platform::Color& color) {
  const platform::Vec3 along = to - from;
  const float length = glm::length(along);
  platform::GameObject& rod = AddShape(parent, name, shape, {thickness, length, thickness}, color, (from + to) * 0.5f);
  // Equal ends leave a rod of zero height at that point; going on would divide by zero.
  if (length <= 0) return rod;
  // The shapes stand along +y; turn that onto the rod's direction.
  const platform::Vec3 up{0, 1, 0};
  const platform::Vec3 direction = along / length;
  const platform::Vec3 axis = glm::cross(up, direction);
  const float sine = glm::length(axis);
  // A rod along +x gives sine 1 and dot 0, hence 90 degrees. A vertical rod has no usable axis: an
  // upward one needs no turn, a downward one takes a half turn about x.
  if (sine > 1e-6f)
    rod.transform.SetLocalRotation(
        platform::AngleAxis(glm::degrees(std::atan2(sine, glm::dot(up, direction))), axis / sine));
  else if (direction.y < 0)
    rod.transform.SetLocalRotation(platform::AngleAxis(180, {1, 0, 0}));
  return rod;
}

// Walks down through the children present at the time of the call, passing through objects without
// a renderer, so parts added later stay unmarked.
void FadeNearView(platform::GameObject& object) {
  if (auto* look = object.GetComponent<platform::MeshRenderer>()) look->fadesNearView = true;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i) FadeNearView(object.transform.GetChild(i).gameObject);
}

}  // namespace content
