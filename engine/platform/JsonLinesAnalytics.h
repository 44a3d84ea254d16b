#pragma once
// Analytics written as JSON lines: {"event":..,"params":{..},"level":L,"time":"<UTC>"},
// appended and flushed as each event happens, so the file can be read while the game runs.
// A file that cannot be written is one warning; the game plays on without it.
#include <cstdio>
#include <filesystem>

#include "engine/platform/Analytics.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsBackend {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file);
  // Onto a stream already open, not owned (stdout: the console of a web page).
  JsonLinesAnalytics(std::FILE* stream, std::string name);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  bool IsReady() override { return true; }
  void Log(const AnalyticsEvent& event) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void Fail(const std::string& why);

  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
  bool owned_ = true;
  bool failed_ = false;
};

}  // namespace engine
