#pragma once

// The coroutine types every routine is built on. Emscripten's libc++ (LLVM 14) still has them only as the
// Coroutines TS, under std::experimental, while the compiler already accepts C++20 coroutines through it;
// everything else has <coroutine>. Code names them through engine::co, the same on both. (Clang warns that
// the TS form is deprecated at every coroutine, not at the include: that build turns the warning off.)
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
