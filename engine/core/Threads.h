#pragma once

namespace engine {

// Whether this build can start threads. A browser build without shared memory (which would need
// cross-origin isolation headers from whoever serves the page) cannot: work that would run on a thread of
// its own runs on the main thread instead, in slices or when first needed.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasThreads = false;
#else
inline constexpr bool HasThreads = true;
#endif

}  // namespace engine
