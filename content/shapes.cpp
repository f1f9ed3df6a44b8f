/*
 * Adds a simple coloured mesh as a child object, the shared building step for props made of basic
 * shapes.
 */
#include "content/shapes.h"

namespace content {

platform::GameObject& AddShape(platform::GameObject& parent, const std::string& name, platform::MeshShape shape,
                               const platform::Vec3& size, const platform::Color& color,
                               const platform::Vec3& position) {
  platform::GameObject& child = parent.scene()->CreateObject(name, &parent.transform);
  child.transform.SetLocalPosition(position);
  // The size is the child's own scale, so anything later parented to the shape is stretched with
  // it.
  child.transform.SetLocalScale(size);
  auto& renderer = child.AddComponent<platform::MeshRenderer>();
  renderer.mesh = shape;
  renderer.material = platform::Material::Make(name, color);
  return child;
}

}  // namespace content
