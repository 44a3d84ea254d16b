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

// All zero when empty: the tables of every T and thread start as zeroed memory, not as
// data each thread copies.
struct Remembered {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
};

// A table of recent answers per T and thread (nothing is shared, and engines on other
// threads fill their own), in front of a map that keeps them all.
template <class T>
struct Offsets {
  static constexpr unsigned kSlotBits = 6;
  // type_info objects lie a few dozen bytes apart: the product's top bits spread them over
  // the slots where the low bits of the address would pile them up.
  static size_t SlotOf(const std::type_info* type) {
    return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  }
  static inline thread_local std::array<Remembered, size_t{1} << kSlotBits> recent;

  // Past the table: out of line, so that the look-up in front stays small enough to inline.
  [[gnu::noinline]] static std::ptrdiff_t Find(const Component& c, Remembered& slot) {
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> all;
    const std::type_info* type = &typeid(c);
    auto found = all.find(type);
    if (found == all.end()) {
      const auto* t = dynamic_cast<const T*>(&c);
      const std::ptrdiff_t offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&c) : kNotA;
      found = all.emplace(type, offset).first;
    }
    slot = {type, found->second};
    return found->second;
  }
};

// Where T sits in objects of c's concrete type, relative to their Component, or kNotA.
template <class T>
std::ptrdiff_t OffsetOf(const Component& c) {
  const std::type_info* type = &typeid(c);
  Remembered& slot = Offsets<T>::recent[Offsets<T>::SlotOf(type)];
  if (slot.type == type) [[likely]]
    return slot.offset;
  return Offsets<T>::Find(c, slot);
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
