/*
 * Keeps a material's shader name and its float and colour properties in a small list searched by
 * integer id. One table shared by all materials hands out the ids in order of first use, so an id
 * means nothing outside the running process. The JSON form therefore stores property names and
 * turns them back into ids on reading.
 */
#include "engine/ui/UIMaterial.h"

#include <deque>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct Names {
  std::unordered_map<std::string, int> ids;
  std::deque<std::string> names;  // stable references for PropertyName
};
Names& AllNames() {
  static Names n;
  return n;
}

}  // namespace

int UIMaterial::PropertyToID(std::string_view name) {
  Names& n = AllNames();
  auto it = n.ids.find(std::string(name));
  if (it != n.ids.end()) return it->second;
  // The id is the name's index in the deque, so it must be taken before the name is appended.
  int id = static_cast<int>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

const std::string& UIMaterial::PropertyName(int id) {
  static const std::string none;
  Names& n = AllNames();
  return id >= 0 && static_cast<size_t>(id) < n.names.size() ? n.names[static_cast<size_t>(id)] : none;
}

const UIMaterial::Property* UIMaterial::Find(int id) const {
  for (const Property& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

// Finds or adds the property, so an id occurs once in the list. Setting a colour where a float was
// changes the kind in place.
UIMaterial::Property& UIMaterial::Slot(int id, bool isColor) {
  for (Property& p : properties_) {
    if (p.id == id) {
      p.isColor = isColor;
      return p;
    }
  }
  properties_.push_back({id, isColor, glm::vec4(0)});
  return properties_.back();
}

// The unused components are zeroed so that comparing whole vectors also works for floats.
void UIMaterial::SetFloat(int id, float value) { Slot(id, false).value = glm::vec4(value, 0, 0, 0); }
void UIMaterial::SetColor(int id, const glm::vec4& value) { Slot(id, true).value = value; }

float UIMaterial::GetFloat(int id) const {
  const Property* p = Find(id);
  return p ? p->value.x : 0.0f;
}

glm::vec4 UIMaterial::GetColor(int id) const {
  const Property* p = Find(id);
  return p ? p->value : glm::vec4(0);
}

// The order of properties does not matter. Ids are unique in each list, so equal counts and a
// match for each one here leave no extras in the other.
bool UIMaterial::operator==(const UIMaterial& o) const {
  if (shader != o.shader || properties_.size() != o.properties_.size()) return false;
  for (const Property& p : properties_) {
    const Property* q = o.Find(p.id);
    if (!q || q->isColor != p.isColor || q->value != p.value) return false;
  }
  return true;
}

bool FieldIO<UIMaterial>::Read(const Json& j, UIMaterial& v, ReadContext& c) {
  if (!j.is_object()) return c.Fail("expected an object with \"shader\", \"floats\" and \"colors\""), false;
  // Filled aside and moved into v only on full success; a failed read leaves v as it was.
  UIMaterial out;
  bool ok = true;
  for (auto& [key, value] : j.items()) {
    c.fieldStack.push_back(key);
    if (key == "shader") {
      // The read stands before ok so that it still runs, and reports its own errors, after an
      // earlier failure.
      ok = FieldIO<std::string>::Read(value, out.shader, c) && ok;
    } else if (key == "floats" || key == "colors") {
      if (!value.is_object()) {
        c.Fail("expected an object of property names");
        ok = false;
        // The continue skips the pop at the loop's end, so the key is taken off here.
        c.fieldStack.pop_back();
        continue;
      }
      for (auto& [name, prop] : value.items()) {
        c.fieldStack.push_back(name);
        if (key == "floats") {
          float f = 0;
          if (FieldIO<float>::Read(prop, f, c)) out.SetFloat(name, f);
          else ok = false;
        } else {
          glm::vec4 col(1);
          if (FieldIO<glm::vec4>::Read(prop, col, c)) out.SetColor(name, col);
          else ok = false;
        }
        c.fieldStack.pop_back();
      }
    } else {
      c.Warn("unknown key");
    }
    c.fieldStack.pop_back();
  }
  if (ok) v = std::move(out);
  return ok;
}

void FieldIO<UIMaterial>::Write(const UIMaterial& v, Json& out, WriteContext&) {
  // Groups appear only once a property needs them; a material with no shader and no properties
  // becomes an empty object.
  out = Json::object();
  if (!v.shader.empty()) out["shader"] = v.shader;
  for (const auto& p : v.properties()) {
    const std::string& name = UIMaterial::PropertyName(p.id);
    if (p.isColor) out["colors"][name] = {p.value.r, p.value.g, p.value.b, p.value.a};
    else out["floats"][name] = p.value.x;
  }
}

}  // namespace engine
