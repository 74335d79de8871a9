#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Reads a whole stored file and tells "there is none" apart from "there is one that cannot be read" (no
// permission, a directory or a device in its place, an I/O error). The first is a first start; the second
// is a file that may hold everything the player has, and must not be mistaken for a missing one. Only a
// regular file is read, and only up to a size its caller chooses: a FIFO or a device (a link to /dev/zero) in
// the file's place, or a file grown far past anything the game writes, is refused instead of hanging the
// start or filling the memory.
class FileReader {
  public:
    // A cap for callers without a better one; far beyond any file the game reads this way.
    static constexpr std::uintmax_t DefaultMaxBytes = 64u << 20;

    struct Result {
        enum class Kind { Missing, Read, Failed };
        Kind kind = Kind::Missing;
        std::string text;   // when Read
        std::string error;  // when Failed: why, for the log
    };

    // A file larger than maxBytes is Failed ("larger than N bytes"), and none of it is kept.
    static Result Read(const std::filesystem::path& path, std::uintmax_t maxBytes = DefaultMaxBytes);
};

}  // namespace engine
