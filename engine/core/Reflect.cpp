// The reflection runtime: where a read is, references, field lists of components, and the
// field types that need the object model.
#include "engine/core/Reflect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Reflector::Reflector(const Json& node, ReadContext& read) : readNode_(&node), read_(&read) {
  if (node.is_object()) readValues_.reserve(node.size());
}

// Returns null, with nothing pushed, when the key is absent. Otherwise the value's address is
// remembered for WasRead, and the key is still on fieldStack after the return so that errors in
// the value name this field; it has to be popped once the value is read.
const Json* Reflector::BeginRead(const char* key) {
  // As a view, the key is measured once rather than at every comparison of the look-up.
  auto it = readNode_->find(std::string_view(key));
  if (it == readNode_->end()) return nullptr;
  readValues_.push_back(&*it);
  read_->fieldStack.emplace_back(key);
  return &*it;
}

Json& Reflector::WriteSlot(const char* key) { return (*writeNode_)[key]; }

void Reflector::RefuseOutside(const char* key, float low, float high) {
  auto it = readNode_->find(std::string_view(key));
  if (it == readNode_->end()) return;
  read_->fieldStack.emplace_back(key);
  read_->Fail(it->dump() + " is outside " + Number(low) + " to " + Number(high));
  read_->fieldStack.pop_back();
}

// File "a.json", object "Player/Gun", type "Shooter" and stack "offsets", "[2]", "x" give "a.json:
// Player/Gun: Shooter.offsets[2].x". Names get a dot and bracketed indices do not; without a
// component type the first name goes without its dot too.
std::string ReadContext::Where() const {
  std::string w = file;
  if (!objectPath.empty()) w += ": " + objectPath;
  if (!componentType.empty() || !fieldStack.empty()) {
    w += ": " + componentType;
    for (size_t i = 0; i < fieldStack.size(); ++i) {
      const std::string& f = fieldStack[i];
      if (!f.empty() && f[0] == '[')
        w += f;
      else
        w += (i == 0 && componentType.empty() ? "" : ".") + f;
    }
  }
  return w;
}

bool FieldIO<bool>::Read(const Json& j, bool& v, ReadContext& c) {
  if (!j.is_boolean()) return c.Fail("expected true or false"), false;
  v = j.get<bool>();
  return true;
}

void FieldIO<bool>::Write(const bool& v, Json& out, WriteContext&) { out = v; }

namespace {

// I is int64_t or uint64_t; min and max are the field type's limits.
template <class I>
std::optional<I> ReadIntegerWithin(const Json& j, I min, I max, ReadContext& c) {
  auto outOfRange = [&]() -> std::optional<I> {
    c.Fail(j.dump() + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return std::nullopt;
  };
  // Unsigned comes first because is_number_integer is true for unsigned numbers as well, and those
  // above the int64_t limit would not survive the signed read below.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(max)) return outOfRange();
    return static_cast<I>(u);
  }
  if (j.is_number_integer()) {
    auto s = j.get<int64_t>();
    if (s < 0 ? (!std::is_signed_v<I> || s < static_cast<int64_t>(min))
              : static_cast<uint64_t>(s) > static_cast<uint64_t>(max))
      return outOfRange();
    return static_cast<I>(s);
  }
  // Whole numbers written as floats are taken: 3.0 reads as 3, 2.5 is refused. The upper limit is
  // built as (max / 2 + 1) * 2, which for a max of 127 is 128; converting the int64_t limit itself
  // would round up and blur the bound.
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return c.Fail("expected an integer"), std::nullopt;
    // min is 0 or a power of two, max + 1 a power of two: both exact as doubles.
    if (d < static_cast<double>(min) || d >= static_cast<double>(max / 2 + 1) * 2.0) return outOfRange();
    return static_cast<I>(d);
  }
  c.Fail("expected an integer");
  return std::nullopt;
}

}  // namespace

std::optional<int64_t> ReadSignedInteger(const Json& j, int64_t min, int64_t max, ReadContext& c) {
  return ReadIntegerWithin<int64_t>(j, min, max, c);
}

std::optional<uint64_t> ReadUnsignedInteger(const Json& j, uint64_t max, ReadContext& c) {
  return ReadIntegerWithin<uint64_t>(j, 0, max, c);
}

void WriteInteger(int64_t v, Json& out) { out = v; }
void WriteUnsignedInteger(uint64_t v, Json& out) { out = v; }

bool ReadFloat(const Json& j, float& v, ReadContext& c) {
  if (!j.is_number()) return c.Fail("expected a number"), false;
  double d = j.get<double>();
  // Written as a negated <= so that NaN, which fails every ordered comparison, is refused too.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
    return c.Fail(j.dump() + " is out of range for a float"), false;
  v = static_cast<float>(d);
  return true;
}

void FieldIO<float>::Write(const float& v, Json& out, WriteContext&) { out = v; }

bool FieldIO<double>::Read(const Json& j, double& v, ReadContext& c) {
  if (!j.is_number()) return c.Fail("expected a number"), false;
  v = j.get<double>();
  return true;
}

void FieldIO<double>::Write(const double& v, Json& out, WriteContext&) { out = v; }

bool FieldIO<std::string>::Read(const Json& j, std::string& v, ReadContext& c) {
  if (!j.is_string()) return c.Fail("expected a string"), false;
  v = j.get<std::string>();
  return true;
}

void FieldIO<std::string>::Write(const std::string& v, Json& out, WriteContext&) { out = v; }

bool ReadFloats(const Json& j, float* out, int count, ReadContext& c) {
  const std::string expected = "expected an array of " + std::to_string(count) + " numbers";
  if (!j.is_array() || j.size() != static_cast<size_t>(count)) {
    c.Fail(expected);
    return false;
  }
  // All elements are checked for type before any is stored, so a wrong shape gives one message
  // about the array and leaves out untouched. A number too big for a float is found only in the
  // next loop: [1, 1e300, 2] stores the 1, then fails at "[1]".
  for (int i = 0; i < count; ++i) {
    if (!j[i].is_number()) {
      c.Fail(expected);
      return false;
    }
  }
  for (int i = 0; i < count; ++i) {
    c.fieldStack.push_back("[" + std::to_string(i) + "]");
    bool ok = ReadFloat(j[i], out[i], c);
    c.fieldStack.pop_back();
    if (!ok) return false;
  }
  return true;
}

void WriteFloats(const float* v, int count, Json& out) {
  out = Json::array();
  for (int i = 0; i < count; ++i) out.push_back(v[i]);
}

bool FieldIO<glm::ivec2>::Read(const Json& j, glm::ivec2& v, ReadContext& c) {
  if (!j.is_array() || j.size() != 2) return c.Fail("expected an array of 2 integers"), false;
  std::optional<int> x, y;
  c.fieldStack.push_back("[0]");
  x = ReadInteger<int>(j[0], c);
  c.fieldStack.back() = "[1]";
  if (x) y = ReadInteger<int>(j[1], c);
  c.fieldStack.pop_back();
  // y is read only if x was, so this one test covers both, and v changes only when both are good.
  if (!y) return false;
  v = glm::ivec2(*x, *y);
  return true;
}

void FieldIO<glm::ivec2>::Write(const glm::ivec2& v, Json& out, WriteContext&) { out = Json::array({v.x, v.y}); }

// An enumerator's value is its index in names, so with three names 0 to 2 pass and 3 is refused
// even if max is higher. With names null only numbers are accepted, held to min and max alone.
std::optional<int64_t> ReadEnumerator(const Json& j, int64_t min, int64_t max, const char* const* names,
                                      size_t count, ReadContext& c) {
  if (j.is_number()) {
    std::optional<int64_t> n = ReadSignedInteger(j, min, max, c);
    if (!n) return std::nullopt;
    if (names && (*n < 0 || static_cast<size_t>(*n) >= count)) {
      c.Fail(std::to_string(*n) + " is not one of the " + std::to_string(count) + " values");
      return std::nullopt;
    }
    return n;
  }
  if (names && j.is_string()) {
    for (size_t i = 0; i < count; ++i) {
      if (j.get<std::string>() == names[i]) return static_cast<int64_t>(i);
    }
    c.Fail("unknown value \"" + j.get<std::string>() + "\"");
    return std::nullopt;
  }
  c.Fail("expected an enumerator name or number");
  return std::nullopt;
}

void WriteEnumerator(int64_t v, std::string_view name, Json& out) {
  if (!name.empty()) out = std::string(name);
  else out = v;
}

bool ReadArray(const Json& j, ReadContext& c, FunctionRef<void(size_t)> resize,
               FunctionRef<bool(size_t, const Json&)> readElement) {
  if (!j.is_array()) return c.Fail("expected an array"), false;
  resize(j.size());
  bool ok = true;
  for (size_t i = 0; i < j.size(); ++i) {
    c.fieldStack.push_back("[" + std::to_string(i) + "]");
    // readElement stands before ok so that it still runs after a failure: one pass tries every
    // element instead of stopping at the first bad one.
    ok = readElement(i, j[i]) && ok;
    c.fieldStack.pop_back();
  }
  return ok;
}

void WriteArray(size_t count, Json& out, FunctionRef<void(size_t, Json&)> writeElement) {
  out = Json::array();
  for (size_t i = 0; i < count; ++i) {
    out.push_back(nullptr);
    writeElement(i, out.back());
  }
}

// The result tells only whether j is an object; trouble in a field inside is reported through c,
// which the Reflector shares.
bool ReadObject(const Json& j, ReadContext& c, FunctionRef<void(Reflector&)> reflect) {
  if (!j.is_object()) return c.Fail("expected an object"), false;
  Reflector r(j, c);
  reflect(r);
  return true;
}

void WriteObject(Json& out, WriteContext& c, FunctionRef<void(Reflector&)> reflect) {
  out = Json::object();
  Reflector r(out, c);
  reflect(r);
}

bool FieldIO<glm::quat>::Read(const Json& j, glm::quat& v, ReadContext& c) {
  glm::vec3 e;
  if (!FieldIO<glm::vec3>::Read(j, e, c)) return false;
  v = EulerToQuat(e);
  return true;
}

void FieldIO<glm::quat>::Write(const glm::quat& v, Json& out, WriteContext& c) {
  FieldIO<glm::vec3>::Write(QuatToEuler(v), out, c);
}

// Tries three forms in turn: a path when pathOf knows the game object, an index into externals
// when the caller collects them, and otherwise null. A component is written as its game object's
// path plus its own type, as in {"ref": "Player/Gun", "component": "Shooter"}.
void WriteReference(const Object* target, Json& out, WriteContext& c) {
  out = nullptr;
  if (!target) return;
  const auto* comp = dynamic_cast<const Component*>(target);
  const GameObject* go = comp ? &comp->gameObject() : dynamic_cast<const GameObject*>(target);
  if (!go) return;
  if (auto path = c.pathOf ? c.pathOf(*go) : std::nullopt) {
    out = {{"ref", *path}};
    if (comp) out["component"] = comp->TypeName();
    return;
  }
  if (c.externals) {
    c.externals->push_back(const_cast<Object*>(target));
    out = Json{{"external", c.externals->size() - 1}};
  }
  // else it points outside what is written: null
}

bool ReadReference(const Json& j, ReadContext& c, std::function<bool(GameObject&, const std::string&)> assign,
                   std::function<bool(Object*)> assignExternal) {
  if (j.is_null()) return true;
  // An external target already exists, so it is assigned at once. A null entry leaves the field as
  // it was and still counts as success.
  if (j.is_object() && j.contains("external") && j["external"].is_number_unsigned()) {
    size_t i = j["external"].get<size_t>();
    if (i >= c.externals.size()) return c.Fail("bad external reference"), false;
    Ref<Object> alive(c.externals[i]);
    if (alive && !assignExternal(alive.get())) return c.Fail("external reference of the wrong type"), false;
    return true;
  }
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
    return c.Fail("expected a reference {\"ref\": \"id/path\"} or null"), false;
  std::string component;
  if (j.contains("component")) {
    if (!j["component"].is_string()) return c.Fail("\"component\" must be a type name"), false;
    component = j["component"].get<std::string>();
  }
  // The named object may not have been built yet, so the look-up is queued with its assign
  // callback. Where() is taken now, as the stacks it is made from will have moved on by the time
  // the reference is resolved.
  c.refs.push_back({j["ref"].get<std::string>(), component, std::move(assign), c.Where(), c.scope});
  return true;
}

void ReadFields(Component& component, const Json& j, ReadContext& c) {
  std::string savedType = c.componentType;
  c.componentType = component.TypeName();
  Reflector r(j, c);
  component.Reflect(r);
  // A key whose value Reflect never fetched through BeginRead is unknown, such as a misspelt one.
  // That is a warning only, and the fields already read stand. WasRead is given the value itself
  // and BeginRead stored its address, so j must not change in between.
  for (auto& [key, value] : j.items()) {
    if (key == "type") continue;
    if (!r.WasRead(value)) {
      c.fieldStack.push_back(key);
      c.Warn("unknown field");
      c.fieldStack.pop_back();
    }
  }
  c.componentType = savedType;
}

// Compares top-level fields whole: {"hp": 10, "speed": 5} against defaults {"hp": 3, "speed": 5}
// leaves {"hp": 10}, while an array differing in one element is kept entire. The loop walks
// defaults, so erasing from fields does not upset its iterator.
void DropDefaults(Json& fields, const Json& defaults) {
  for (auto it = defaults.begin(); it != defaults.end(); ++it) {
    auto f = fields.find(it.key());
    if (f != fields.end() && *f == it.value()) fields.erase(f);
  }
}

Json WriteFields(Component& component, WriteContext& c, Component* defaults) {
  Json out = Json::object();
  Reflector r(out, c);
  component.Reflect(r);
  if (defaults) {
    Json d = Json::object();
    // A context of its own, so that references held by the defaults are not added to c.externals.
    WriteContext none;
    Reflector rd(d, none);
    defaults->Reflect(rd);
    DropDefaults(out, d);
  }
  return out;
}

}  // namespace engine
