#pragma once

#include <chrono>

namespace engine {

struct HttpSettings {
    // Whole-request limit; zero means none (the transfer waits as long as the server keeps the connection).
    std::chrono::milliseconds timeout{0};
    // Limit for establishing the connection alone; zero uses the library's default.
    std::chrono::milliseconds connectTimeout{0};
};

}  // namespace engine
