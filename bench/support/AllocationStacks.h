#pragma once
// Where a benchmark's allocations come from: while recording, every heap allocation keeps
// the return addresses of its call stack in storage taken up front (recording allocates
// nothing itself); Print then lists the most frequent stacks as module-relative addresses,
// for addr2line -f -C -i -e <binary>. Include after AllocationCounter.h, in the one source
// of a benchmark program.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/support/AllocationCounter.h"

namespace bench_support {

class AllocationStacks {
 public:
  static constexpr int kDepth = 12;
  using Stack = std::array<void*, kDepth>;

  explicit AllocationStacks(size_t capacity) : stacks_(capacity) {
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside an allocation
  }
  ~AllocationStacks() { Stop(); }

  void Start() {
    self_ = this;
    g_allocationHook = &Record;
  }
  void Stop() {
    g_allocationHook = nullptr;
    self_ = nullptr;
  }

  // The `top` most frequent stacks, with their counts, to out.
  void Print(std::FILE* out, size_t top) const {
    std::map<Stack, long> counts;
    for (size_t i = 0; i < std::min(used_, stacks_.size()); ++i) ++counts[stacks_[i]];
    std::vector<std::pair<long, Stack>> byCount;
    for (const auto& [stack, n] : counts) byCount.emplace_back(n, stack);
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(out, "allocations recorded: %zu (%zu kept)\n", used_, std::min(used_, stacks_.size()));
    for (size_t i = 0; i < std::min(top, byCount.size()); ++i) {
      std::fprintf(out, "%ld x", byCount[i].first);
      for (void* frame : byCount[i].second) {
        Dl_info info;
        if (!frame || !dladdr(frame, &info)) continue;
        // One byte back: the call, not the instruction after it.
        std::fprintf(out, " %s+%#lx", info.dli_fname,
                     static_cast<unsigned long>(static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase) - 1));
      }
      std::fprintf(out, "\n");
    }
  }

 private:
  static void Record() {
    AllocationStacks* self = self_;
    if (!self) return;
    g_allocationHook = nullptr;  // backtrace itself must not recurse
    void* frames[kDepth + 2] = {};
    const int n = backtrace(frames, kDepth + 2);
    if (self->used_ < self->stacks_.size()) {
      Stack& s = self->stacks_[self->used_];
      s.fill(nullptr);
      // Frames 0 and 1 are this hook and operator new.
      for (int i = 2; i < n; ++i) s[static_cast<size_t>(i - 2)] = frames[i];
    }
    ++self->used_;
    g_allocationHook = &Record;
  }

  static inline AllocationStacks* self_ = nullptr;
  std::vector<Stack> stacks_;
  size_t used_ = 0;
};

}  // namespace bench_support
