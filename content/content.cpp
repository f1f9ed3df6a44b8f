#include "content/content.h"

#include "content/sandbox_scene.h"

namespace content {

void RegisterContent() { RegisterSandboxScene(); }

const char* FirstScene() { return "Sandbox"; }

}  // namespace content
