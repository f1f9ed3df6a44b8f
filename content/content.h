// The game's content: every scene, map template and model, registered by name.
#pragma once

#include <string>

namespace content {

// Reads and checks the content data and registers everything; returns an error that
// names the file and field, or "" when all is well.
std::string RegisterContent();
// The scene the game starts in.
const char* FirstScene();

}  // namespace content
