# The browser build (emcmake cmake ...), with Debian's emscripten. Only header-only libraries come from the
# system: nlohmann-json and stb are seen through a folder of links, so the compiler never searches the host's
# /usr/include (its C library headers are not emscripten's). There are no threads (see engine/core/Threads.h),
# so any static host can serve the page without cross-origin isolation headers.
set(LW_TESTS OFF CACHE BOOL "" FORCE)
set(LW_BENCH OFF CACHE BOOL "" FORCE)
set(LW_FUZZ OFF CACHE BOOL "" FORCE)

set(lw_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${lw_host_headers})
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${lw_host_headers}/${dir} SYMBOLIC)
endforeach()
add_library(lw_host_headers INTERFACE)
target_include_directories(lw_host_headers SYSTEM INTERFACE ${lw_host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS lw_host_headers)
# Nothing to link: calls that would start a thread are never made (engine::HasThreads).
add_library(Threads::Threads INTERFACE IMPORTED)

# Every object: the standard library's coroutines are the TS form (engine/core/Coroutine.h), and symmetric
# transfer between routines needs real tail calls, or a long chain of awaited routines grows the stack.
target_include_directories(lw_warnings SYSTEM INTERFACE ${lw_host_headers})
target_compile_options(lw_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
