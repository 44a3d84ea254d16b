/*
 * Delivers each message to stderr, an optional file and the registered sinks, which share one
 * process-wide state guarded by a mutex. The level shorthands all end in Write, which prints under
 * the lock and calls the sinks after releasing it. LogCapture is such a sink for as long as it
 * lives and answers questions about the entries it gathered. Excerpt stands apart and turns
 * arbitrary bytes into printable ASCII.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/Object.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  // Ids only grow and the map is ordered by them, so sinks are called in the order they were
  // added.
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool stderrEnabled = true;
  LogLevel stderrLevel = LogLevel::Info;
  std::FILE* file = nullptr;
};

LogState& State() {
  // Made on first use, so code that logs during static initialization finds it ready.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Debug(std::string_view text, const Object* context) { Write(LogLevel::Debug, text, context); }
void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
  // Sinks are copied under the lock and called outside it. The mutex is not recursive, so a sink
  // that logs, or adds or removes a sink, would otherwise deadlock.
  std::vector<Sink> sinks;
  {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The level limits stderr alone: with the default Info, a debug line still reaches the file
    // and the sinks.
    const bool toStderr = s.stderrEnabled && level >= s.stderrLevel;
    // A line nobody reads costs nothing: debug lines come once a shot.
    if (toStderr || s.file) {
      // The context only decorates the human-facing outputs; captured text stays exact.
      std::string decorated = std::string("[") + LogLevelName(level) + "] ";
      decorated += text;
      if (context) decorated += " (" + context->name() + ")";
      if (toStderr) std::fprintf(stderr, "%s\n", decorated.c_str());
      if (s.file) {
        std::fprintf(s.file, "%s\n", decorated.c_str());
        // Flushed line by line, so the last messages before a crash are not lost in the stdio
        // buffer.
        std::fflush(s.file);
      }
    }
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  if (sinks.empty()) return;
  const LogEntry entry{level, std::string(text)};
  for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::SetStderrLevel(LogLevel least) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = least;
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

bool Log::OpenFile(const std::string& path, std::string* error) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The old file is closed before the new one is tried, so a failed open leaves file logging off.
  if (s.file) std::fclose(s.file);
  std::string why;
  s.file = OpenRegularFile(path, "a", why);
  if (!s.file && error) *error = why;
  return s.file != nullptr;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the capture must stay in place until its destructor
  // removes the sink.
  sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsPart(std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

// Counts entries whose whole text is equal, without the level prefix or context name; ContainsPart
// is the one that matches substrings.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; }));
}

// The limit counts input bytes, not output characters: a, newline, b, c with max 2 gives a\x0a
// followed by the dots.
std::string Excerpt(std::string_view text, size_t max) {
  std::string out;
  for (size_t i = 0; i < text.size() && i < max; ++i) {
    // Where char is signed, a byte such as 0xc3 would be negative and print as ffffffc3,
    // overrunning the two digits meant for it.
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > max) out += "...";
  return out;
}

}  // namespace engine
