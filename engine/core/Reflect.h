#pragma once
// Reflection: every component (and data asset, and nested serialisable struct) lists its
// authored fields once:
//
//   void Reflect(Reflector& r) override { r("forwardSpeed", forwardSpeed); r("target", target); }
//
// The same list reads scenes and prefabs, writes them back (only values that differ from
// the constructor's), and copies live objects. A field missing from the file keeps its
// default. Field types are taught to the reflector by specialising FieldIO<T>.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;

// Where a read happens, for messages: "<file>: <object path>: <Type>.<field>: <problem>".
struct ReadContext {
  std::string file;
  std::string objectPath;
  std::string componentType;
  std::vector<std::string> fieldStack;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  // A reference to resolve once every object of the load exists.
  struct PendingRef {
    std::string path;       // ids joined by "/"
    std::string component;  // type name, or empty
    std::function<bool(GameObject&, const std::string& component)> assign;  // false: wrong type
    std::string where;      // message prefix captured at read time
    int scope = 0;
  };
  std::vector<PendingRef> refs;
  int scope = 0;  // which id namespace (a file, a prefab instance) the refs belong to
  // Objects outside a copied subtree that the copy keeps pointing at.
  std::vector<Object*> externals;

  std::string Where() const;
  void Fail(const std::string& problem) { errors.push_back(Where() + ": " + problem); }
  void Warn(const std::string& problem) { warnings.push_back(Where() + ": " + problem); }
};

struct WriteContext {
  // Id path of an object inside what is being written; nullopt for anything outside it.
  std::function<std::optional<std::string>(const GameObject&)> pathOf;
  // When set, references leaving the written subtree are kept as indices into this list.
  std::vector<Object*>* externals = nullptr;
};

template <class T, class Enable = void>
struct FieldIO;  // static bool Read(const Json&, T&, ReadContext&); static Json Write(const T&, WriteContext&)

template <class T>
concept Reflectable = requires(T& t, class Reflector& r) { t.Reflect(r); };

class Reflector {
 public:
  Reflector(const Json& node, ReadContext& read) : readNode_(&node), read_(&read) {
    if (node.is_object()) readValues_.reserve(node.size());
  }
  Reflector(Json& node, WriteContext& write) : writeNode_(&node), write_(&write) {}

  bool loading() const { return read_ != nullptr; }
  bool saving() const { return write_ != nullptr; }
  // The object being read (loading) or written (saving), for fields with custom layouts.
  const Json* readNode() const { return readNode_; }
  Json* writeNode() { return writeNode_; }
  ReadContext* readContext() { return read_; }
  WriteContext* writeContext() { return write_; }
  // Whether a field read this value of the object (loading): a key no field read is unknown.
  bool WasRead(const Json& value) const {
    return std::find(readValues_.begin(), readValues_.end(), &value) != readValues_.end();
  }

  // Loading: refuses the value read for key when it lies outside what the engine can use,
  // low to high (each component of a vector); the message names the field and the range.
  template <class T>
  void Within(const char* key, const T& value, float low, float high) {
    if (!read_ || readNode_->find(std::string_view(key)) == readNode_->end()) return;
    bool outside = false;
    if constexpr (std::is_arithmetic_v<T>) {
      outside = !(value >= low && value <= high);
    } else {
      for (int i = 0; i < T::length(); ++i) outside = outside || !(value[i] >= low && value[i] <= high);
    }
    if (!outside) return;
    read_->fieldStack.emplace_back(key);
    read_->Fail(readNode_->at(std::string_view(key)).dump() + " is outside " + Number(low) + " to " + Number(high));
    read_->fieldStack.pop_back();
  }
  template <class T>
  void Limit(const char* key, const T& value, float limit) { Within(key, value, -limit, limit); }
  static std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
  }

  template <class T>
  void operator()(const char* key, T& value) {
    if (read_) {
      // As a view, the key is measured once rather than at every comparison of the look-up.
      auto it = readNode_->find(std::string_view(key));
      if (it == readNode_->end()) return;
      readValues_.push_back(&*it);
      read_->fieldStack.emplace_back(key);
      FieldIO<T>::Read(*it, value, *read_);
      read_->fieldStack.pop_back();
    } else {
      (*writeNode_)[key] = FieldIO<T>::Write(value, *write_);
    }
  }

 private:
  const Json* readNode_ = nullptr;
  Json* writeNode_ = nullptr;
  ReadContext* read_ = nullptr;
  WriteContext* write_ = nullptr;
  std::vector<const Json*> readValues_;
};

// Enum names, in enumerator order: ENGINE_ENUM_NAMES(game::WeaponType, "AXE", ...) at global
// scope. Such enums are written by name and read by name or number.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

#define ENGINE_ENUM_NAMES(Enum, ...)                              \
  template <>                                                    \
  struct engine::EnumNames<Enum> {                               \
    static constexpr std::array names{__VA_ARGS__};              \
  }

template <class E>
std::string_view EnumName(E value) {
  if constexpr (NamedEnum<E>) {
    auto i = static_cast<size_t>(value);
    if (i < EnumNames<E>::names.size()) return EnumNames<E>::names[i];
  }
  return {};
}

// --- built-in field kinds ---

template <>
struct FieldIO<bool> {
  static bool Read(const Json& j, bool& v, ReadContext& c) {
    if (!j.is_boolean()) return c.Fail("expected true or false"), false;
    v = j.get<bool>();
    return true;
  }
  static Json Write(const bool& v, WriteContext&) { return v; }
};

// An authored integer for a field of type T; nullopt (and a message) when the value is no
// integer or does not fit T. Checked before any conversion, so no value is cut or undefined.
template <class T>
std::optional<T> ReadInteger(const Json& j, ReadContext& c) {
  using Limits = std::numeric_limits<T>;
  auto outOfRange = [&]() -> std::optional<T> {
    c.Fail(j.dump() + " is out of range (" + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) +
           ")");
    return std::nullopt;
  };
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(Limits::max())) return outOfRange();
    return static_cast<T>(u);
  }
  if (j.is_number_integer()) {
    auto s = j.get<int64_t>();
    if (s < 0 ? (!Limits::is_signed || s < static_cast<int64_t>(Limits::min()))
              : static_cast<uint64_t>(s) > static_cast<uint64_t>(Limits::max()))
      return outOfRange();
    return static_cast<T>(s);
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return c.Fail("expected an integer"), std::nullopt;
    // min is 0 or a power of two, max + 1 a power of two: both exact as doubles.
    if (d < static_cast<double>(Limits::min()) || d >= static_cast<double>(Limits::max() / 2 + 1) * 2.0)
      return outOfRange();
    return static_cast<T>(d);
  }
  c.Fail("expected an integer");
  return std::nullopt;
}

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& v, ReadContext& c) {
    auto read = ReadInteger<T>(j, c);
    if (read) v = *read;
    return read.has_value();
  }
  static Json Write(const T& v, WriteContext&) { return v; }
};

// A number that fits a float; doubles past its range are refused rather than made infinite.
inline bool ReadFloat(const Json& j, float& v, ReadContext& c) {
  if (!j.is_number()) return c.Fail("expected a number"), false;
  double d = j.get<double>();
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
    return c.Fail(j.dump() + " is out of range for a float"), false;
  v = static_cast<float>(d);
  return true;
}

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Json& j, T& v, ReadContext& c) {
    if constexpr (std::is_same_v<T, float>) {
      return ReadFloat(j, v, c);
    } else {
      if (!j.is_number()) return c.Fail("expected a number"), false;
      v = j.get<T>();
      return true;
    }
  }
  static Json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct FieldIO<std::string> {
  static bool Read(const Json& j, std::string& v, ReadContext& c) {
    if (!j.is_string()) return c.Fail("expected a string"), false;
    v = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <int N>
bool ReadFloats(const Json& j, float* out, ReadContext& c) {
  if (!j.is_array() || j.size() != N) {
    c.Fail("expected an array of " + std::to_string(N) + " numbers");
    return false;
  }
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) {
      c.Fail("expected an array of " + std::to_string(N) + " numbers");
      return false;
    }
  }
  for (int i = 0; i < N; ++i) {
    c.fieldStack.push_back("[" + std::to_string(i) + "]");
    bool ok = ReadFloat(j[i], out[i], c);
    c.fieldStack.pop_back();
    if (!ok) return false;
  }
  return true;
}

template <int N>
struct FieldIO<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static bool Read(const Json& j, V& v, ReadContext& c) {
    float tmp[N];
    if (!ReadFloats<N>(j, tmp, c)) return false;
    for (int i = 0; i < N; ++i) v[i] = tmp[i];
    return true;
  }
  static Json Write(const V& v, WriteContext&) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
};

template <>
struct FieldIO<glm::ivec2> {
  static bool Read(const Json& j, glm::ivec2& v, ReadContext& c) {
    if (!j.is_array() || j.size() != 2) return c.Fail("expected an array of 2 integers"), false;
    std::optional<int> x, y;
    c.fieldStack.push_back("[0]");
    x = ReadInteger<int>(j[0], c);
    c.fieldStack.back() = "[1]";
    if (x) y = ReadInteger<int>(j[1], c);
    c.fieldStack.pop_back();
    if (!y) return false;
    v = glm::ivec2(*x, *y);
    return true;
  }
  static Json Write(const glm::ivec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};

// Rotations are authored as Euler angles in degrees (see Transform.h).
template <>
struct FieldIO<glm::quat> {
  static bool Read(const Json& j, glm::quat& v, ReadContext& c);
  static Json Write(const glm::quat& v, WriteContext& c);
};

template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& j, E& v, ReadContext& c) {
    if (j.is_number()) {
      auto n = ReadInteger<std::underlying_type_t<E>>(j, c);
      if (!n) return false;
      if constexpr (NamedEnum<E>) {
        if (*n < 0 || static_cast<size_t>(*n) >= EnumNames<E>::names.size()) {
          c.Fail(std::to_string(*n) + " is not one of the " + std::to_string(EnumNames<E>::names.size()) + " values");
          return false;
        }
      }
      v = static_cast<E>(*n);
      return true;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::names;
        for (size_t i = 0; i < names.size(); ++i) {
          if (j.get<std::string>() == names[i]) {
            v = static_cast<E>(i);
            return true;
          }
        }
        c.Fail("unknown value \"" + j.get<std::string>() + "\"");
        return false;
      }
    }
    c.Fail("expected an enumerator name or number");
    return false;
  }
  static Json Write(const E& v, WriteContext&) {
    std::string_view name = EnumName(v);
    if (!name.empty()) return std::string(name);
    return static_cast<int>(v);
  }
};

template <class T>
struct FieldIO<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& v, ReadContext& c) {
    if (!j.is_array()) return c.Fail("expected an array"), false;
    v.clear();
    v.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
      c.fieldStack.push_back("[" + std::to_string(i) + "]");
      ok = FieldIO<T>::Read(j[i], v[i], c) && ok;
      c.fieldStack.pop_back();
    }
    return ok;
  }
  static Json Write(const std::vector<T>& v, WriteContext& c) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(FieldIO<T>::Write(e, c));
    return a;
  }
};

// Plain serialisable structs with their own Reflect (not components).
template <class T>
struct FieldIO<T, std::enable_if_t<Reflectable<T> && !std::is_base_of_v<Component, T>>> {
  static bool Read(const Json& j, T& v, ReadContext& c) {
    if (!j.is_object()) return c.Fail("expected an object"), false;
    Reflector r(j, c);
    v.Reflect(r);
    return true;
  }
  static Json Write(const T& v, WriteContext& c) {
    Json out = Json::object();
    Reflector r(out, c);
    const_cast<T&>(v).Reflect(r);
    return out;
  }
};

// The object or component a reference points at, given the target object.
template <class T>
T* PickReferenceTarget(GameObject& go, const std::string& component) {
  if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
    if (component.empty()) return &go;
  }
  if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<T, Object>) {
    for (auto& c : go.components()) {
      if (!component.empty() && component != c->TypeName()) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

template <class T>
std::string ReferenceTypeName() {
  if constexpr (requires { T::kTypeName; }) return T::kTypeName;
  return std::is_same_v<T, GameObject> ? "GameObject" : "object";
}

Json WriteReference(const Object* target, WriteContext& c);
// Resolves {"external": n} at once; {"ref": ...} is queued on the context.
bool ReadReference(const Json& j, ReadContext& c,
                   std::function<bool(GameObject&, const std::string&)> assign,
                   std::function<bool(Object*)> assignExternal);

template <class T>
struct FieldIO<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& v, ReadContext& c) {
    v.Reset();
    Ref<T>* field = &v;
    return ReadReference(
        j, c,
        [field](GameObject& go, const std::string& component) {
          T* t = PickReferenceTarget<T>(go, component);
          field->Reset(t);
          return t != nullptr;
        },
        [field](Object* o) {
          T* t = dynamic_cast<T*>(o);
          field->Reset(t);
          return t != nullptr;
        });
  }
  static Json Write(const Ref<T>& v, WriteContext& c) { return WriteReference(v.get(), c); }
};

// Removes from `fields` every key whose value equals the one in `defaults`.
void DropDefaults(Json& fields, const Json& defaults);

// Reads one component's fields from its JSON; unknown keys become warnings.
void ReadFields(Component& component, const Json& j, ReadContext& c);
// Writes every field; with `defaults` given, keys equal to the defaults are left out.
Json WriteFields(Component& component, WriteContext& c, Component* defaults = nullptr);

}  // namespace engine
