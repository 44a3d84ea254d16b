#pragma once
// Where authored content and the player's data live.
#include <filesystem>
#include <string>

namespace engine {

// The current engine's content and data dirs (EngineSettings).
std::filesystem::path ContentDir();
std::filesystem::path DataDir();
// $XDG_DATA_HOME/<dirName>, or ~/.local/share/<dirName>.
std::filesystem::path DefaultDataDir(const std::string& dirName);

// The whole of a regular file. On failure (missing, a directory, unreadable, a read error)
// returns false and sets error to "<file>: <problem>".
bool ReadTextFile(const std::string& file, std::string& text, std::string& error);

}  // namespace engine
