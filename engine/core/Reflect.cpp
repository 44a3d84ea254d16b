// The reflection runtime: where a read is, references, field lists of components, and the
// field types that need the object model.
#include "engine/core/Reflect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Empty parts are skipped. File "a.json", object "Root/Door", type "Hinge" and stack {"limits",
// "[1]"} give "a.json: Root/Door: Hinge.limits[1]"; with no type, the first field name gets no
// dot.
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

bool FieldIO<glm::quat>::Read(const Json& j, glm::quat& v, ReadContext& c) {
  glm::vec3 e;
  if (!FieldIO<glm::vec3>::Read(j, e, c)) return false;
  v = EulerToQuat(e);
  return true;
}

Json FieldIO<glm::quat>::Write(const glm::quat& v, WriteContext& c) { return FieldIO<glm::vec3>::Write(QuatToEuler(v), c); }

// Tries an id path first, then an index into externals, then null. A component is located through
// its game object, and its type name is added so that the reader can pick it out again.
Json WriteReference(const Object* target, WriteContext& c) {
  if (!target) return nullptr;
  const auto* comp = dynamic_cast<const Component*>(target);
  const GameObject* go = comp ? &comp->gameObject() : dynamic_cast<const GameObject*>(target);
  if (!go) return nullptr;
  if (auto path = c.pathOf ? c.pathOf(*go) : std::nullopt) {
    Json r = {{"ref", *path}};
    if (comp) r["component"] = comp->TypeName();
    return r;
  }
  if (c.externals) {
    c.externals->push_back(const_cast<Object*>(target));
    return Json{{"external", c.externals->size() - 1}};
  }
  return nullptr;  // points outside what is written
}

bool ReadReference(const Json& j, ReadContext& c, std::function<bool(GameObject&, const std::string&)> assign,
                   std::function<bool(Object*)> assignExternal) {
  // Success without calling assign: the Ref reader has already reset the field, so null leaves it
  // empty.
  if (j.is_null()) return true;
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
  // The field is filled in later through assign, which for a Ref holds the field's address, so the
  // object read into must not move before then. Where() is taken now because the field stack is
  // unwound once this read returns.
  c.refs.push_back({j["ref"].get<std::string>(), component, std::move(assign), c.Where(), c.scope});
  return true;
}

void ReadFields(Component& component, const Json& j, ReadContext& c) {
  std::string savedType = c.componentType;
  c.componentType = component.TypeName();
  Reflector r(j, c);
  component.Reflect(r);
  for (auto& [key, value] : j.items()) {
    if (key == "type") continue;
    // WasRead compares addresses, not contents, so the loop must walk the same j the Reflector was
    // given, not a copy.
    if (!r.WasRead(value)) {
      c.fieldStack.push_back(key);
      c.Warn("unknown field");
      c.fieldStack.pop_back();
    }
  }
  c.componentType = savedType;
}

// Compares top-level keys only: a nested struct with one changed member is kept whole. Looping
// over defaults leaves the iterator valid while fields loses keys.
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
    // An empty context writes every reference in the defaults as null, so a null reference in the
    // component matches and is dropped, while one written as a path or external index stays.
    WriteContext none;
    Reflector rd(d, none);
    defaults->Reflect(rd);
    DropDefaults(out, d);
  }
  return out;
}

}  // namespace engine
