// The physics engine's block pool: blocks of any size and alignment asked for, reused once
// given back, never shared while in use.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/physics/detail/BlockPool.h"

namespace {

using engine::physics_detail::PoolAllocate;
using engine::physics_detail::PoolFree;

bool AlignedTo(const void* p, std::uintptr_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }

TEST(BlockPool, BlocksAreAlignedWritableAndApart) {
  struct Ask {
    std::size_t size;
    int alignment;
  };
  // Pooled sizes, the largest pooled size, past it, and an alignment above the pool's.
  const Ask asks[] = {{0, 16}, {1, 16}, {16, 16}, {17, 16}, {48, 16}, {512, 16}, {513, 16}, {100000, 16}, {64, 64}};
  std::vector<std::pair<char*, std::size_t>> held;
  for (int round = 0; round < 50; ++round) {
    for (const Ask& a : asks) {
      auto* p = static_cast<char*>(PoolAllocate(a.size, a.alignment));
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(AlignedTo(p, static_cast<std::uintptr_t>(a.alignment))) << a.size << " bytes";
      std::memset(p, round, a.size);
      held.emplace_back(p, a.size);
    }
  }
  // Each block still holds what was written into it: no two overlap.
  for (size_t i = 0; i < held.size(); ++i) {
    const auto [p, size] = held[i];
    const int round = static_cast<int>(i / std::size(asks));
    for (std::size_t k = 0; k < size; k += 97) ASSERT_EQ(p[k], static_cast<char>(round));
  }
  for (const auto& [p, size] : held) PoolFree(p);
  PoolFree(nullptr);
}

TEST(BlockPool, GivenBackBlocksAreReusedBeforeNewOnes) {
  std::set<void*> first;
  for (int i = 0; i < 300; ++i) first.insert(PoolAllocate(40, 16));
  for (void* p : first) PoolFree(p);
  std::set<void*> second;
  for (int i = 0; i < 300; ++i) second.insert(PoolAllocate(33, 16));  // the same size class
  EXPECT_EQ(first, second);
  for (void* p : second) PoolFree(p);
}

TEST(BlockPool, LargeBlocksGivenBackServeTheNextOfTheirSizeAndAlignment) {
  // A tree rebuild's leaf array, then a somewhat larger one, then one over-aligned.
  void* a = PoolAllocate(6000, 16);
  PoolFree(a);
  EXPECT_EQ(PoolAllocate(6100, 16), a);
  void* b = PoolAllocate(6000, 64);
  EXPECT_NE(b, a);  // a is in use
  EXPECT_TRUE(AlignedTo(b, 64));
  PoolFree(b);
  PoolFree(a);
  void* c = PoolAllocate(5000, 64);
  EXPECT_TRUE(AlignedTo(c, 64));
  std::memset(c, 1, 5000);
  PoolFree(c);
}

TEST(BlockPool, ReservedChunksServeNewBlocks) {
  engine::physics_detail::PoolReserve(256 * 1024);
  std::vector<void*> held;
  for (int i = 0; i < 4000; ++i) {  // about three chunks
    held.push_back(PoolAllocate(48, 16));
    std::memset(held.back(), i % 251, 48);
  }
  // No chunk was handed out twice: every block still holds what was written into it.
  for (int i = 0; i < 4000; ++i) ASSERT_EQ(static_cast<unsigned char*>(held[i])[47], i % 251);
  for (void* p : held) PoolFree(p);
}

}  // namespace
