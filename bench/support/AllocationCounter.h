#pragma once
// Counts global heap allocations. Include in exactly one benchmark source per program: it
// replaces the global operator new and routes Recast/Detour's own allocators (plain malloc,
// past operator new) through the same count. Bullet's memory comes from the physics world's
// block pool, which takes its chunks and large blocks from operator new: counted there.
#include <atomic>
#include <cstdlib>
#include <new>

#include <DetourAlloc.h>
#include <RecastAlloc.h>

namespace bench_support {
inline std::atomic<long long> g_allocations{0};
inline long long Allocations() { return g_allocations.load(std::memory_order_relaxed); }
// Called on every allocation while set (AllocationStacks records with it).
inline void (*g_allocationHook)() = nullptr;

inline void* CountedMalloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (auto hook = g_allocationHook) hook();
  return std::malloc(size ? size : 1);
}
inline void* CountedDetourAlloc(size_t size, dtAllocHint) { return CountedMalloc(size); }
inline void* CountedRecastAlloc(size_t size, rcAllocHint) { return CountedMalloc(size); }
inline void Free(void* p) { std::free(p); }
// Before main, so that no library memory is made before the count sees it.
inline const bool g_librariesCounted = [] {
  dtAllocSetCustom(CountedDetourAlloc, Free);
  rcAllocSetCustom(CountedRecastAlloc, Free);
  return true;
}();
}  // namespace bench_support

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (void* p = bench_support::CountedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#pragma GCC diagnostic pop
