#pragma once
// RemoteConfig: tuning values that can change without a new build, typed, each read with
// the game's own default. The values are fetched once; onLoaded fires on the main thread
// when they are available.
//
// JsonRemoteConfig reads them from a JSON object - remote_config.json in the data dir for
// the game, given values for tests. A missing file means every default; a malformed file
// or a value of the wrong type is one warning naming the file and key, and the default.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace engine {

class RemoteConfigBackend {
 public:
  virtual ~RemoteConfigBackend() = default;
  // Makes the values available and raises onLoaded; only the first call does anything.
  virtual void Fetch() = 0;
  virtual bool IsLoaded() const = 0;
  // Whether the key has a value (of any type).
  virtual bool Has(const std::string& key) const = 0;
  virtual float GetFloat(const std::string& key, float fallback) = 0;
  virtual int GetInt(const std::string& key, int fallback) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
  // Where the values come from, for messages: "remote_config.json".
  virtual std::string source() const = 0;
  // Reports a value the game cannot use (the backend's own type checks report themselves);
  // once per key.
  virtual void Refuse(const std::string& key, const std::string& why) = 0;

  Event<> onLoaded;
};

class JsonRemoteConfig : public RemoteConfigBackend {
 public:
  // Values from a file, read by Fetch.
  explicit JsonRemoteConfig(std::filesystem::path file);
  // Values given as a JSON object; source names them in messages.
  static JsonRemoteConfig FromValues(Json values, std::string source = "remote values");

  void Fetch() override;
  bool IsLoaded() const override { return loaded_; }
  bool Has(const std::string& key) const override { return Find(key) != nullptr; }
  float GetFloat(const std::string& key, float fallback) override;
  int GetInt(const std::string& key, int fallback) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  std::string source() const override { return source_; }
  void Refuse(const std::string& key, const std::string& why) override;

 private:
  JsonRemoteConfig() = default;
  // The value of key when present; absent keys give null.
  const Json* Find(const std::string& key) const;

  std::filesystem::path file_;  // empty: values given
  std::string source_;
  std::shared_ptr<const Json> values_;  // an object, or null for none; replaced, never changed
  bool loaded_ = false;
  std::set<std::string> refused_;
};

class RemoteConfig {
 public:
  // The current engine's (EngineServices): no remote values, every default, unless it was
  // given one.
  static RemoteConfigBackend& backend();
};

}  // namespace engine
