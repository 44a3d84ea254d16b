/*
 * Serves typed tuning values out of one JSON object that Fetch loads or FromValues supplies. Each
 * getter looks its key up with Find and checks the type; a missing key gives the caller's fallback
 * quietly, while a wrong type gives it with a warning through Refuse.
 */
#include "engine/platform/RemoteConfig.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}
}  // namespace

JsonRemoteConfig::JsonRemoteConfig(std::filesystem::path file)
    : file_(std::move(file)), source_(file_.filename().string()) {}

JsonRemoteConfig JsonRemoteConfig::FromValues(Json values, std::string source) {
  JsonRemoteConfig config;
  config.source_ = std::move(source);
  // Anything but an object leaves values_ null, which Find treats as having no keys.
  if (values.is_object()) config.values_ = std::make_shared<const Json>(std::move(values));
  return config;
}

void JsonRemoteConfig::Fetch() {
  if (loaded_) return;
  if (!file_.empty()) {
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
      std::string error;
      std::optional<Json> json = ReadJsonFile(file_.string(), error);
      if (!json) {
        Log::Warning("Remote config: " + error + "; every value keeps its default");
      } else if (!json->is_object()) {
        Log::Warning("Remote config: " + source_ + " is not a JSON object; every value keeps its default");
      } else {
        values_ = std::make_shared<const Json>(std::move(*json));
      }
    }
  }
  // Set after a failed read too, so a bad file is not read again, and before the event, so a
  // handler that calls Fetch returns at once.
  loaded_ = true;
  onLoaded.Invoke();
}

void JsonRemoteConfig::Refuse(const std::string& key, const std::string& why) {
  // The set is shared by the getters and outside callers: a key already refused for one reason
  // stays quiet for the next.
  if (!refused_.insert(key).second) return;
  Log::Warning("Remote config: " + source_ + ": \"" + Excerpt(key, 40) + "\" " + why);
}

const Json* JsonRemoteConfig::Find(const std::string& key) const {
  if (!values_) return nullptr;
  auto it = values_->find(key);
  // A JSON null counts as absent, so it gives the fallback without a warning.
  return it == values_->end() || it->is_null() ? nullptr : &*it;
}

float JsonRemoteConfig::GetFloat(const std::string& key, float fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    Refuse(key, "is not a number; the default " + Number(fallback) + " is used");
    return fallback;
  }
  return v->get<float>();
}

int JsonRemoteConfig::GetInt(const std::string& key, int fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  // A float without a fraction passes: 3.0 reads as 3, while 2.5 is refused.
  const bool whole = v->is_number_integer() || (v->is_number_float() && std::floor(v->get<double>()) == v->get<double>());
  const double d = v->is_number() ? v->get<double>() : 0;
  // The range is checked as a double, before the cast: 3000000000 is refused because it does not
  // fit an int.
  if (!whole || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    Refuse(key, "is not a whole number; the default " + std::to_string(fallback) + " is used");
    return fallback;
  }
  return static_cast<int>(d);
}

std::string JsonRemoteConfig::GetString(const std::string& key, const std::string& fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_string()) {
    Refuse(key, "is not a text; the default is used");
    return fallback;
  }
  return v->get<std::string>();
}

RemoteConfigBackend& RemoteConfig::backend() {
  if (RemoteConfigBackend* given = Engine::Current().settings().services.remoteConfig) return *given;
  static SessionValue<JsonRemoteConfig> standIn{JsonRemoteConfig::FromValues(Json::object(), "built-in defaults")};
  return standIn.get();
}

}  // namespace engine
