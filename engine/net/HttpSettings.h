#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Limits every request keeps to, so a server that goes silent or sends without end can neither hold a
// request forever nor fill the memory. Zero turns a limit off.
struct HttpSettings {
    // The whole request, from the first connection attempt to the last byte of the reply.
    std::chrono::milliseconds timeout{30000};
    // Establishing the connection alone.
    std::chrono::milliseconds connectTimeout{10000};
    // The largest reply body taken; a longer reply ends the request as a network error.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

}  // namespace engine
