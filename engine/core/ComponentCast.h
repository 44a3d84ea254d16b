#pragma once
// ComponentCast<T>(component): dynamic_cast<T*> for components, remembered per concrete
// type. Look-ups ask the same questions of the same few types all frame long, and each
// dynamic_cast walks the class tree comparing type names; where T sits inside an object
// depends only on the object's concrete type, so that walk is done once per type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace component_cast_detail {

constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

struct Remembered {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = kNotA;
};

// Where T sits in objects of c's concrete type, relative to their Component, or kNotA.
template <class T>
std::ptrdiff_t OffsetOf(const Component& c) {
  // Per thread: nothing is shared, and engines on other threads fill their own. A small
  // table of recent answers sits in front of the map that keeps them all.
  static thread_local std::array<Remembered, 32> recent;
  static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(c);
  Remembered& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
  if (slot.type == type) return slot.offset;
  auto found = offsets.find(type);
  if (found == offsets.end()) {
    const auto* t = dynamic_cast<const T*>(&c);
    const std::ptrdiff_t offset =
        t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&c) : kNotA;
    found = offsets.emplace(type, offset).first;
  }
  slot = {type, found->second};
  return found->second;
}

}  // namespace component_cast_detail

template <class T>
T* ComponentCast(Component* c) {
  static_assert(std::is_polymorphic_v<T>);
  if (!c) return nullptr;
  const std::ptrdiff_t offset = component_cast_detail::OffsetOf<std::remove_const_t<T>>(*c);
  if (offset == component_cast_detail::kNotA) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine
