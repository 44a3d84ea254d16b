/*
 * Appends each event as one line of JSON, opening a named file at the first event and not before.
 * The first failure to open, write or flush goes through Fail, after which Log drops every event.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

JsonLinesAnalytics::JsonLinesAnalytics(std::FILE* stream, std::string name)
    : file_(std::move(name)), out_(stream), owned_(false) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (out_ && owned_) std::fclose(out_);
}

void JsonLinesAnalytics::Fail(const std::string& why) {
  failed_ = true;
  if (out_ && owned_) std::fclose(out_);
  // Cleared so the destructor does not close the stream a second time.
  out_ = nullptr;
  engine::Log::Warning("Analytics: cannot write " + file_.string() + " (" + why + "); events are not recorded");
}

void JsonLinesAnalytics::Log(const AnalyticsEvent& event) {
  if (failed_) return;
  if (!out_) {
    std::string error;
    out_ = OpenRegularFile(file_.string(), "a", error);
    if (!out_) return Fail(error);
  }
  // Params that are not an object are written as {}, so a reader can rely on the field's type.
  Json line = {{"event", event.name},
               {"params", event.params.is_object() ? event.params : Json::object()},
               {"level", event.level},
               {"time", UtcText(UtcMilliseconds())}};
  const std::string text = line.dump() + "\n";
  if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0)
    Fail(std::strerror(errno));
}

}  // namespace engine
