#pragma once
// Where authored content and the player's data live.
#include <filesystem>
#include <string>

namespace engine {

// content/ of the source tree, or $CITYSIEGE_CONTENT_DIR when set.
std::filesystem::path ContentDir();
// The data dir the app chose (--data-dir, default $XDG_DATA_HOME/citysiege).
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);
// $XDG_DATA_HOME/citysiege, or ~/.local/share/citysiege.
std::filesystem::path DefaultDataDir();

// The whole of a regular file. On failure (missing, a directory, unreadable, a read error)
// returns false and sets error to "<file>: <problem>".
bool ReadTextFile(const std::string& file, std::string& text, std::string& error);
// Writes the whole text or nothing: into a temporary file beside it, then renamed over it, so
// a reader never sees half a file and a failed write leaves what was there.
bool WriteTextFileAtomically(const std::string& file, const std::string& text, std::string& error);

}  // namespace engine
