#pragma once
// Log: plain text lines at three levels, sent to every registered sink, plus a debug level
// for chatty per-event values. Every line reaches the file and the sinks; stderr shows the
// levels from its threshold up (Info by default; a program may keep its terminal quieter).
// The texts game code writes are part of its behaviour; sinks never alter them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Debug(std::string_view text, const Object* context = nullptr);
  static void Info(std::string_view text, const Object* context = nullptr);
  static void Warning(std::string_view text, const Object* context = nullptr);
  static void Error(std::string_view text, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // stderr is on by default; tests turn it off to keep their output readable.
  static void SetStderrEnabled(bool enabled);
  // The least level shown on stderr (Info by default).
  static void SetStderrLevel(LogLevel least);
  // Appends to the file (the app passes a file in its data dir); false when it cannot be opened.
  // Appends to a regular file only (a FIFO or a folder there is refused, with error set).
  static bool OpenFile(const std::string& path, std::string* error = nullptr);
  static void CloseFile();
};

// Untrusted text (a line of a bad file, a stored value) fit to quote in a message: at most
// max bytes, then "..."; quotes, backslashes, control and non-ASCII bytes escaped.
std::string Excerpt(std::string_view text, size_t max = 60);

// Collects every line written while it lives; tests read it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  bool Contains(std::string_view text) const;  // an exact line
  bool ContainsPart(std::string_view part) const;  // a line containing part
  int Count(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sinkId_;
};

}  // namespace engine
