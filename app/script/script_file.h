// Reading a script: the file named on the command line, or standard input, line by line with
// a bounded line length, so a file without newlines cannot make the game hold it all.
#pragma once

#include <fstream>
#include <istream>
#include <optional>
#include <string>

namespace app {

// False, with the reason, when path is a directory or cannot be read.
bool OpenScriptFile(const std::string& path, std::ifstream& file, std::string& error);
// The next line without its newline, or nothing at the end. A line longer than the script
// language allows comes back cut to one character over the limit, for the parser to refuse;
// the rest of it is left unread.
std::optional<std::string> ReadScriptLine(std::istream& in);

}  // namespace app
