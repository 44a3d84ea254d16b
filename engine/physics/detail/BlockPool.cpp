#include "engine/physics/detail/BlockPool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace engine::physics_detail {

namespace {

// Every block starts 16 bytes after where its memory was got, aligned to 16; those bytes
// say where the memory starts and which size class the block is (kLarge - c: large class
// c, kLarge - kLargeClasses: the plain heap's).
constexpr std::size_t kHeader = 16;
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::uint32_t kLarge = UINT32_MAX;

struct Header {
  void* memory;
  std::uint32_t sizeClass;
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClasses> g_free{};
// Where the current chunk's unused part starts and ends.
char* g_chunkNext = nullptr;
char* g_chunkEnd = nullptr;
// Chunks taken ahead of need, each linked through its first bytes.
struct SpareChunk {
  SpareChunk* next;
};
SpareChunk* g_spare = nullptr;
std::size_t g_spareCount = 0;

char* NewChunk() {
  if (SpareChunk* c = g_spare) {
    g_spare = c->next;
    --g_spareCount;
    return reinterpret_cast<char*>(c);
  }
  return static_cast<char*>(::operator new(kChunk + kStep));
}

char* AlignUp(char* p, std::size_t alignment) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<char*>((at + alignment - 1) / alignment * alignment);
}

Header& HeaderOf(void* block) { return *reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader); }

// Large blocks (Bullet's arrays: pairs, tree leaves while a tree is rebuilt) by powers of
// two of their memory, kept for the next one of that size once freed: rebuilding a tree
// after a city has fallen takes the array the last rebuild gave back.
constexpr std::size_t kLargeClasses = 27;  // memory up to 64 MiB; past it, the plain heap
std::array<FreeBlock*, kLargeClasses> g_freeLarge{};

std::uint32_t LargeClass(std::size_t bytes) {
  std::uint32_t c = 0;
  while ((std::size_t{1} << c) < bytes) ++c;
  return c;
}

void* Large(std::size_t size, std::size_t alignment) {
  const std::size_t bytes = kHeader + size + alignment;
  const std::uint32_t c = LargeClass(bytes);
  void* memory;
  if (c >= kLargeClasses) {
    memory = ::operator new(bytes);
  } else if (FreeBlock* head = g_freeLarge[c]) {
    g_freeLarge[c] = head->next;
    memory = head;
  } else {
    memory = ::operator new(std::size_t{1} << c);
  }
  char* block = AlignUp(static_cast<char*>(memory) + kHeader, alignment);
  HeaderOf(block) = {memory, kLarge - std::min(c, std::uint32_t(kLargeClasses))};
  return block;
}

// Carves a block of size class c out of the current chunk, starting a new chunk when the
// rest is too small (the rest is left unused: chunks are big and blocks small).
void* Carve(std::size_t c) {
  const std::size_t span = kHeader + (c + 1) * kStep;
  if (!g_chunkNext || static_cast<std::size_t>(g_chunkEnd - g_chunkNext) < span) {
    char* memory = NewChunk();
    g_chunkNext = AlignUp(memory, kStep);
    g_chunkEnd = memory + kChunk + kStep;
  }
  char* block = g_chunkNext + kHeader;
  g_chunkNext += span;
  HeaderOf(block) = {nullptr, static_cast<std::uint32_t>(c)};
  return block;
}

void* BulletAllocate(size_t size, int alignment) { return PoolAllocate(size, alignment); }

}  // namespace

// Held while the lists change: Bullet's threads allocate too (a step's new manifolds and
// algorithms) where it is built with them.
struct PoolLock {
#if BT_THREADSAFE
  static inline std::mutex lists;
  std::lock_guard<std::mutex> held{lists};
#endif
};

void* PoolAllocate(std::size_t size, int alignment) {
  [[maybe_unused]] const PoolLock locked;
  const std::size_t align = alignment > static_cast<int>(kStep) ? static_cast<std::size_t>(alignment) : kStep;
  if (align != kStep || size > kClasses * kStep) return Large(size, align);
  const std::size_t c = size == 0 ? 0 : (size - 1) / kStep;
  if (FreeBlock* head = g_free[c]) {
    g_free[c] = head->next;
    return head;
  }
  return Carve(c);
}

void PoolReserve(std::size_t bytes) {
  [[maybe_unused]] const PoolLock locked;
  while (g_spareCount * kChunk < bytes) {
    auto* c = static_cast<SpareChunk*>(::operator new(kChunk + kStep));
    c->next = g_spare;
    g_spare = c;
    ++g_spareCount;
  }
}

void PoolFree(void* block) {
  if (!block) return;
  [[maybe_unused]] const PoolLock locked;
  const Header& header = HeaderOf(block);
  if (header.sizeClass >= kLarge - kLargeClasses) {
    const std::uint32_t c = kLarge - header.sizeClass;
    if (c >= kLargeClasses) {
      ::operator delete(header.memory);
      return;
    }
    auto* free = static_cast<FreeBlock*>(header.memory);
    free->next = g_freeLarge[c];
    g_freeLarge[c] = free;
    return;
  }
  auto* free = static_cast<FreeBlock*>(block);
  free->next = g_free[header.sizeClass];
  g_free[header.sizeClass] = free;
}

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif

void UsePoolForBullet() {
#if !defined(ENGINE_ADDRESS_SANITIZER)
  static const bool installed = [] {
    btAlignedAllocSetCustomAligned(BulletAllocate, PoolFree);
    return true;
  }();
  (void)installed;
#endif
}

}  // namespace engine::physics_detail
