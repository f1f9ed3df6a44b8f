// The game's content: every scene, map template and model, registered by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content {

// Reads and checks the content data and registers everything; returns an error that
// names the file and field, or "" when all is well.
std::string RegisterContent();
// The same from another set of data files by name, as the content fuzzer gives them.
std::string RegisterContent(const std::map<std::string, std::string_view>& files);
// The scene the game starts in.
const char* FirstScene();

}  // namespace content
