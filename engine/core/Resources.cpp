/*
 * Turns JSON files into data assets and assets back into JSON. LoadAsset asks the engine's asset
 * cache first, then reads the file, creates an object of the type it names, lets the object's
 * Reflect pull the fields out, and caches it only if no error was recorded. Writing runs the same
 * Reflect the other way, over the asset and over a fresh default, and keeps the differences. Parse
 * problems come back to the caller as a string, while LoadAsset logs its own and returns null.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SharedFiles.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
std::filesystem::path ResourceFile(const std::string& path) { return ContentDir() / "resources" / (path + ".json"); }
}  // namespace

namespace {
// Where the first number past a double is (the parser names none): "line N, field "key"".
std::string WhereNumberOverflows(const std::string& text) {
  int line = 1;
  std::string lastKey;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (c == '"') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      // A backslash as the last character pushes end one past the text, hence the min.
      std::string word = text.substr(i + 1, std::min(end, text.size()) - i - 1);
      size_t after = text.find_first_not_of(" \t\r\n", end + 1);
      // Only a string followed by a colon is a key; string values leave lastKey alone. Strings are
      // skipped whole, so digits inside them are never taken for numbers.
      if (after != std::string::npos && text[after] == ':') lastKey = word;
      i = end;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      char* stop = nullptr;
      const double value = std::strtod(text.c_str() + i, &stop);
      // A lone minus converts nothing; stepping on from stop would then land on the same character
      // forever.
      if (stop == text.c_str() + i) continue;
      if (std::isinf(value)) return "line " + std::to_string(line) + ", field \"" + Excerpt(lastKey, 40) + "\"";
      // One short of the number's end, because the loop adds one: "12," starting at 5 stops at 7,
      // so i becomes 6 and the comma is looked at next.
      i = size_t(stop - text.c_str()) - 1;
    }
  }
  return "";
}
}  // namespace

std::optional<Json> ParseJson(const std::string& text, const std::string& file, std::string& error) {
  // The parser itself is iterative; what walks the tree afterwards (building, copying,
  // printing) recurses, so depth is bounded here, where the file can still be named.
  bool tooDeep = false;
  // Returning false makes the parser discard the element, not stop, so the flag stays set and is
  // checked after the parse.
  auto depthGuard = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    Json json = Json::parse(text, depthGuard);
    if (tooDeep) {
      error = file + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return std::nullopt;
    }
    return json;
  } catch (const Json::exception& e) {
    // parse_error for bad syntax, out_of_range for numbers past a double (1e400).
    const std::string where = e.id == 406 ? WhereNumberOverflows(text) : "";
    error = file + ": malformed JSON (" + e.what() + ")" + (where.empty() ? "" : " at " + where);
    return std::nullopt;
  }
}

std::optional<Json> ReadJsonFile(const std::string& file, std::string& error) {
  std::string text;
  if (!ReadTextFile(file, text, error)) return std::nullopt;
  return ParseJson(text, file, error);
}

bool Resources::Exists(const std::string& path) {
  // A loaded asset is served from the cache whatever its file does now; only others cost a look at the disk.
  return Engine::Current().assets().Find<DataAsset>(path) || std::filesystem::exists(ResourceFile(path));
}

DataAsset* Resources::LoadAsset(const std::string& path) {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<DataAsset>(path)) return cached.get();
  std::string file = ResourceFile(path).string();
  if (!std::filesystem::exists(file)) {
    Log::Error("Resource \"" + path + "\" not found (" + file + ")");
    return nullptr;
  }
  std::string error;
  auto json = ReadJsonFileShared(file, error);
  if (!json) {
    Log::Error(error);
    return nullptr;
  }
  // The order matters: the key is indexed only once it is known to exist in an object.
  if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
    Log::Error(file + ": a data asset needs a \"type\" string");
    return nullptr;
  }
  std::string type = (*json)["type"].get<std::string>();
  auto asset = TypeRegistry::CreateAsset(type);
  if (!asset) {
    Log::Error(file + ": unknown asset type \"" + type + "\"");
    return nullptr;
  }
  ReadContext ctx;
  ctx.file = file;
  ctx.componentType = type;
  Reflector r(*json, ctx);
  asset->Reflect(r);
  for (auto& [key, value] : json->items()) {
    if (key == "type") continue;
    // WasRead compares addresses, so this loop must walk the very tree the Reflector was given,
    // not a copy. An unknown field only warns; the asset still loads.
    if (!r.WasRead(value))
      Log::Warning(file + ": " + type + "." + key + ": unknown field");
  }
  if (!ctx.refs.empty()) ctx.errors.push_back(file + ": data assets cannot reference scene objects");
  if (!ctx.errors.empty()) {
    for (auto& e : ctx.errors) Log::Error(e);
    return nullptr;
  }
  asset->path_ = path;  // before OnValidate, so its reports can name the asset
  asset->OnValidate();
  return cache.Put(path, std::shared_ptr<DataAsset>(std::move(asset))).get();
}

// For "notes" this tries notes.txt, notes.json, then notes. Nothing is cached, and an empty file
// gives an empty string, not nullopt.
std::optional<std::string> Resources::LoadText(const std::string& path) {
  for (const char* ext : {".txt", ".json", ""}) {
    std::filesystem::path file = ContentDir() / "resources" / (path + ext);
    if (std::filesystem::is_regular_file(file)) {
      std::ifstream in(file);
      std::stringstream ss;
      ss << in.rdbuf();
      return ss.str();
    }
  }
  return std::nullopt;
}

bool ReadAssetPath(const Json& j, std::string& path, ReadContext& c) {
  if (j.is_null()) {
    path.clear();
    return true;
  }
  if (!j.is_string()) return c.Fail("expected a resource path"), false;
  path = j.get<std::string>();
  // Only existence is checked, without loading, so two assets may name each other without endless
  // recursion.
  if (!Resources::Exists(path)) return c.Fail("no resource \"" + path + "\""), false;
  return true;
}

// An empty path becomes null, which ReadAssetPath turns back into an empty path.
void WriteAssetPath(const std::string& path, Json& out) { out = path.empty() ? Json() : Json(path); }

Json WriteAsset(DataAsset& asset) {
  Json out = Json::object();
  WriteContext ctx;
  Reflector r(out, ctx);
  asset.Reflect(r);
  // If no default can be created, every field is written.
  if (auto defaults = TypeRegistry::CreateAsset(asset.TypeName())) {
    Json d = Json::object();
    Reflector rd(d, ctx);
    defaults->Reflect(rd);
    DropDefaults(out, d);
  }
  // No field may use the key "type", since update would overwrite the type name.
  Json file = {{"type", asset.TypeName()}};
  file.update(out);
  return file;
}

bool SaveAssetFile(DataAsset& asset, const std::string& file, std::string& error) {
  std::ofstream out(file);
  // A failed open leaves the stream in error, so this test catches that too.
  if (!(out << WriteAsset(asset).dump(2) << '\n')) {
    error = file + ": cannot be written";
    return false;
  }
  return true;
}

void Resources::ClearCache() { Engine::Current().assets().Clear<DataAsset>(); }

void Resources::ReportWrongType(const std::string& path, const char* wanted, const char* found) {
  Log::Error("Resource \"" + path + "\" is a " + found + ", not a " + wanted);
}

}  // namespace engine
