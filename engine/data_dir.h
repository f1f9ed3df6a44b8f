// Where the save file lives on a desktop: the XDG data directory of the game.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME/sweepday, else $HOME/.local/share/sweepday, else ./sweepday-data.
// A relative XDG_DATA_HOME is ignored, as the XDG convention asks.
std::string DefaultDataDir();

// The save file inside a data directory.
std::string SaveFilePath(const std::string& dataDir);

}  // namespace platform
