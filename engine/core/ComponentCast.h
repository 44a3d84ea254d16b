#pragma once
// ComponentCast<T>(component): dynamic_cast<T*> for components, remembered per concrete
// type. Look-ups ask the same questions of the same few types all frame long, and each
// dynamic_cast walks the class tree comparing type names; where T sits inside an object
// depends only on the object's concrete type, so that walk is done once per type.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace component_cast_detail {

constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

// Where T sits in objects of c's concrete type, relative to their Component, or kNotA.
template <class T>
std::ptrdiff_t OffsetOf(const Component& c) {
  // Per thread: the map is not shared, and engines on other threads fill their own.
  static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(c);
  auto found = offsets.find(type);
  if (found != offsets.end()) return found->second;
  const auto* t = dynamic_cast<const T*>(&c);
  const std::ptrdiff_t offset =
      t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&c) : kNotA;
  offsets.emplace(type, offset);
  return offset;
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
