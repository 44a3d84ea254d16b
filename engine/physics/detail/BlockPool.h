#pragma once
// Internal: the memory Bullet asks for. While a city falls Bullet makes and frees its small
// blocks by the thousand each second (tree nodes as objects settle and wake, proxies,
// shapes, pairs' algorithms). Those come from free lists of a few fixed sizes, refilled in
// chunks, so that a frame after warm-up takes nothing from the heap. The lists keep what
// they got for the life of the process: at most what the busiest moment needed.
//
// Every block, pooled or not, comes from operator new, so heap counters see all of it.
// Locked only where Bullet is built with its threads (BT_THREADSAFE).
#include <cstddef>

namespace engine::physics_detail {

void* PoolAllocate(std::size_t size, int alignment);
void PoolFree(void* block);
// Takes chunks from the heap now until this many bytes wait unused for new blocks, so that
// a busy moment later (a city falling) finds them ready instead of going to the heap.
void PoolReserve(std::size_t bytes);

// Routes Bullet's allocations through the pool. Once per process, before Bullet allocates
// anything; later calls do nothing. Builds with the address sanitizer keep the plain heap,
// where it can see each block.
void UsePoolForBullet();

}  // namespace engine::physics_detail
