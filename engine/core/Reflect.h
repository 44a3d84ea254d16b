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
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
// Only the declarations: the JSON itself is handled out of line (Reflect.cpp and the files
// that read or write it), which keeps the parser out of every component's translation unit.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;

// A callable passed down a call and not kept: no copy, no allocation.
template <class Signature>
class FunctionRef;
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& f)  // NOLINT(google-explicit-constructor): passed as a lambda
      : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* callable, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(callable))(std::forward<Args>(args)...);
        }) {}
  R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  void* callable_;
  R (*call_)(void*, Args...);
};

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

// static bool Read(const Json&, T&, ReadContext&);
// static void Write(const T&, Json& out, WriteContext&)  (out starts as null)
template <class T, class Enable = void>
struct FieldIO;

template <class T>
concept Reflectable = requires(T& t, class Reflector& r) { t.Reflect(r); };

class Reflector {
 public:
  Reflector(const Json& node, ReadContext& read);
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
    if (!read_) return;
    bool outside = false;
    if constexpr (std::is_arithmetic_v<T>) {
      outside = !(value >= low && value <= high);
    } else {
      for (int i = 0; i < T::length(); ++i) outside = outside || !(value[i] >= low && value[i] <= high);
    }
    if (outside) RefuseOutside(key, low, high);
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
      const Json* field = BeginRead(key);
      if (!field) return;
      FieldIO<T>::Read(*field, value, *read_);
      read_->fieldStack.pop_back();
    } else {
      FieldIO<T>::Write(value, WriteSlot(key), *write_);
    }
  }

 private:
  // Loading: the value of key (its field pushed on the context's stack), or null when absent.
  const Json* BeginRead(const char* key);
  // Saving: the null value under key, for the field to fill.
  Json& WriteSlot(const char* key);
  // Fails the read of key (when the object has it) as outside low to high.
  void RefuseOutside(const char* key, float low, float high);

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
  static bool Read(const Json& j, bool& v, ReadContext& c);
  static void Write(const bool& v, Json& out, WriteContext&);
};

// An authored integer within min to max; nullopt (and a message) when the value is no
// integer or lies outside. Checked before any conversion, so no value is cut or undefined.
std::optional<int64_t> ReadSignedInteger(const Json& j, int64_t min, int64_t max, ReadContext& c);
std::optional<uint64_t> ReadUnsignedInteger(const Json& j, uint64_t max, ReadContext& c);
void WriteInteger(int64_t v, Json& out);
void WriteUnsignedInteger(uint64_t v, Json& out);

// An authored integer for a field of type T (see ReadSignedInteger).
template <class T>
std::optional<T> ReadInteger(const Json& j, ReadContext& c) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_signed_v<T>) {
    std::optional<int64_t> read = ReadSignedInteger(j, Limits::min(), Limits::max(), c);
    return read ? std::optional<T>(static_cast<T>(*read)) : std::nullopt;
  } else {
    std::optional<uint64_t> read = ReadUnsignedInteger(j, Limits::max(), c);
    return read ? std::optional<T>(static_cast<T>(*read)) : std::nullopt;
  }
}

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& v, ReadContext& c) {
    auto read = ReadInteger<T>(j, c);
    if (read) v = *read;
    return read.has_value();
  }
  static void Write(const T& v, Json& out, WriteContext&) {
    if constexpr (std::is_signed_v<T>) WriteInteger(v, out);
    else WriteUnsignedInteger(v, out);
  }
};

// A number that fits a float; doubles past its range are refused rather than made infinite.
bool ReadFloat(const Json& j, float& v, ReadContext& c);

template <>
struct FieldIO<float> {
  static bool Read(const Json& j, float& v, ReadContext& c) { return ReadFloat(j, v, c); }
  static void Write(const float& v, Json& out, WriteContext&);
};

template <>
struct FieldIO<double> {
  static bool Read(const Json& j, double& v, ReadContext& c);
  static void Write(const double& v, Json& out, WriteContext&);
};

template <>
struct FieldIO<std::string> {
  static bool Read(const Json& j, std::string& v, ReadContext& c);
  static void Write(const std::string& v, Json& out, WriteContext&);
};

// An array of exactly count numbers, each fitting a float.
bool ReadFloats(const Json& j, float* out, int count, ReadContext& c);
void WriteFloats(const float* v, int count, Json& out);

template <int N>
struct FieldIO<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static bool Read(const Json& j, V& v, ReadContext& c) {
    float tmp[N];
    if (!ReadFloats(j, tmp, N, c)) return false;
    for (int i = 0; i < N; ++i) v[i] = tmp[i];
    return true;
  }
  static void Write(const V& v, Json& out, WriteContext&) {
    float tmp[N];
    for (int i = 0; i < N; ++i) tmp[i] = v[i];
    WriteFloats(tmp, N, out);
  }
};

template <>
struct FieldIO<glm::ivec2> {
  static bool Read(const Json& j, glm::ivec2& v, ReadContext& c);
  static void Write(const glm::ivec2& v, Json& out, WriteContext&);
};

// Rotations are authored as Euler angles in degrees (see Transform.h).
template <>
struct FieldIO<glm::quat> {
  static bool Read(const Json& j, glm::quat& v, ReadContext& c);
  static void Write(const glm::quat& v, Json& out, WriteContext& c);
};

// An enumerator by number (min to max, and below the count of names when there are names) or
// by name; names is null for an enum without names.
std::optional<int64_t> ReadEnumerator(const Json& j, int64_t min, int64_t max, const char* const* names,
                                      size_t count, ReadContext& c);
// By name when it has one, else by number.
void WriteEnumerator(int64_t v, std::string_view name, Json& out);

template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
  using Underlying = std::underlying_type_t<E>;
  static_assert(sizeof(Underlying) < sizeof(int64_t), "enumerators are read through int64_t");
  static bool Read(const Json& j, E& v, ReadContext& c) {
    const char* const* names = nullptr;
    size_t count = 0;
    if constexpr (NamedEnum<E>) {
      names = EnumNames<E>::names.data();
      count = EnumNames<E>::names.size();
    }
    using Limits = std::numeric_limits<Underlying>;
    std::optional<int64_t> read = ReadEnumerator(j, Limits::min(), Limits::max(), names, count, c);
    if (read) v = static_cast<E>(*read);
    return read.has_value();
  }
  static void Write(const E& v, Json& out, WriteContext&) {
    WriteEnumerator(static_cast<int>(v), EnumName(v), out);
  }
};

// An array: resize(count) once, then readElement(i, value) for each, under "[i]" on the stack.
bool ReadArray(const Json& j, ReadContext& c, FunctionRef<void(size_t)> resize,
               FunctionRef<bool(size_t, const Json&)> readElement);
// An array of count values, writeElement(i, out) filling each.
void WriteArray(size_t count, Json& out, FunctionRef<void(size_t, Json&)> writeElement);

template <class T>
struct FieldIO<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& v, ReadContext& c) {
    return ReadArray(
        j, c,
        [&v](size_t count) {
          v.clear();
          v.resize(count);
        },
        [&v, &c](size_t i, const Json& e) { return FieldIO<T>::Read(e, v[i], c); });
  }
  static void Write(const std::vector<T>& v, Json& out, WriteContext& c) {
    WriteArray(v.size(), out, [&v, &c](size_t i, Json& e) { FieldIO<T>::Write(v[i], e, c); });
  }
};

// An object whose fields reflect lists.
bool ReadObject(const Json& j, ReadContext& c, FunctionRef<void(Reflector&)> reflect);
void WriteObject(Json& out, WriteContext& c, FunctionRef<void(Reflector&)> reflect);

// Plain serialisable structs with their own Reflect (not components).
template <class T>
struct FieldIO<T, std::enable_if_t<Reflectable<T> && !std::is_base_of_v<Component, T>>> {
  static bool Read(const Json& j, T& v, ReadContext& c) {
    return ReadObject(j, c, [&v](Reflector& r) { v.Reflect(r); });
  }
  static void Write(const T& v, Json& out, WriteContext& c) {
    WriteObject(out, c, [&v](Reflector& r) { const_cast<T&>(v).Reflect(r); });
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

void WriteReference(const Object* target, Json& out, WriteContext& c);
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
  static void Write(const Ref<T>& v, Json& out, WriteContext& c) { WriteReference(v.get(), out, c); }
};

// Removes from `fields` every key whose value equals the one in `defaults`.
void DropDefaults(Json& fields, const Json& defaults);

// Reads one component's fields from its JSON; unknown keys become warnings.
void ReadFields(Component& component, const Json& j, ReadContext& c);
// Writes every field; with `defaults` given, keys equal to the defaults are left out.
Json WriteFields(Component& component, WriteContext& c, Component* defaults = nullptr);

}  // namespace engine
