#pragma once
// Where authored content and the player's data live.
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// The current engine's content and data dirs (EngineSettings).
std::filesystem::path ContentDir();
std::filesystem::path DataDir();
// $XDG_DATA_HOME/<dirName>, or ~/.local/share/<dirName>.
std::filesystem::path DefaultDataDir(const std::string& dirName);

// The whole of a file of text, at most kMaxTextFileBytes (a device or pipe that never ends
// is refused there). On failure (missing, a directory, unreadable, a read error, too large)
// returns false and sets error to "<file>: <problem>".
inline constexpr size_t kMaxTextFileBytes = size_t(64) << 20;
// Opens a regular file only, never waiting: a FIFO, a device or a folder in its place is
// refused ("<file>: is not a regular file ..."). mode is "rb" (read) or "a" (append, made when
// missing). Null with error on failure.
std::FILE* OpenRegularFile(const std::string& file, const char* mode, std::string& error);
bool ReadTextFile(const std::string& file, std::string& text, std::string& error);
// Writes the whole text or nothing: into a temporary file beside it, then renamed over it, so
// a reader never sees half a file and a failed write leaves what was there. Only a regular
// file (or nothing) is written over.
bool WriteTextFileAtomically(const std::string& file, const std::string& text, std::string& error);

}  // namespace engine
