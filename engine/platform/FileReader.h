#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Reads a whole stored file and tells "there is none" apart from "there is one that cannot be read" (no
// permission, a directory or a device in its place, an I/O error). The first is a first start; the second
// is a file that may hold everything the player has, and must not be mistaken for a missing one.
class FileReader {
  public:
    struct Result {
        enum class Kind { Missing, Read, Failed };
        Kind kind = Kind::Missing;
        std::string text;   // when Read
        std::string error;  // when Failed: why, for the log
    };

    static Result Read(const std::filesystem::path& path);
};

}  // namespace engine
