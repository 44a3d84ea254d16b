#pragma once
// Data assets: settings, price lists, leaderboards... one JSON file each under
// content/resources, {"type": "<registered asset type>", <fields>}, loaded by path
// (without the extension) and kept in the engine's AssetCache.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

class DataAsset {
 public:
  static constexpr const char* kTypeName = "DataAsset";
  virtual ~DataAsset() = default;
  virtual const char* TypeName() const { return kTypeName; }
  virtual void Reflect(Reflector&) {}
  virtual void OnValidate() {}
  const std::string& path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

#define ENGINE_ASSET(Type)                                     \
 public:                                                       \
  static constexpr const char* kTypeName = #Type;              \
  const char* TypeName() const override { return kTypeName; }  \
                                                               \
 private:

class Resources {
 public:
  // Null (and a logged error naming the file) when missing, malformed or of another type.
  template <class T>
  static T* Load(const std::string& path) {
    DataAsset* a = LoadAsset(path);
    if (!a) return nullptr;
    T* t = dynamic_cast<T*>(a);
    if (!t) ReportWrongType(path, T::kTypeName, a->TypeName());
    return t;
  }
  static DataAsset* LoadAsset(const std::string& path);
  // A text resource: content/resources/<path>, tried with .txt, .json and as given.
  static std::optional<std::string> LoadText(const std::string& path);
  // Whether content/resources/<path>.json exists (or was loaded: loads are served from the cache).
  static bool Exists(const std::string& path);
  // Forgets the loaded data assets: the next load reads the file again.
  static void ClearCache();

 private:
  static void ReportWrongType(const std::string& path, const char* wanted, const char* found);
};

// An asset's fields as a data file ({"type": ..., fields}); defaults are left out.
Json WriteAsset(DataAsset& asset);
bool SaveAssetFile(DataAsset& asset, const std::string& file, std::string& error);

// Reads a JSON file; on failure returns nullopt and sets error to "<file>: <problem>".
// Files nested deeper than kMaxJsonDepth are refused.
std::optional<Json> ReadJsonFile(const std::string& file, std::string& error);
std::optional<Json> ParseJson(const std::string& text, const std::string& file, std::string& error);
constexpr int kMaxJsonDepth = 512;

// A field naming a data asset by resource path ("GameSettings").
template <class T>
struct AssetRef {
  std::string path;
  T* get() const { return path.empty() ? nullptr : Resources::Load<T>(path); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
};

// A resource path, or null for none; a path to no resource is refused.
bool ReadAssetPath(const Json& j, std::string& path, ReadContext& c);
void WriteAssetPath(const std::string& path, Json& out);

template <class T>
struct FieldIO<AssetRef<T>> {
  static bool Read(const Json& j, AssetRef<T>& v, ReadContext& c) { return ReadAssetPath(j, v.path, c); }
  static void Write(const AssetRef<T>& v, Json& out, WriteContext&) { WriteAssetPath(v.path, out); }
};

}  // namespace engine
