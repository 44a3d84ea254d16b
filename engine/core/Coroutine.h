#pragma once
// The C++20 coroutine library. Standard libraries that ship it only as the Coroutines TS
// (the web build's) get its names brought into std, where the engine uses them.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
