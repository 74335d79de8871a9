#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file behind, and a way to keep a damaged file for later
// inspection instead of overwriting it.
class AtomicFile {
  public:
    // Writes the contents to a temporary file beside `path`, flushes it to the disk and renames it over
    // `path`. On failure `path` is untouched, the temporary file is removed and the reason is returned.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view contents);

    // Renames `path` to `path` + ".corrupt" (or ".corrupt-2", "-3", ... when taken); returns the new name.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

}  // namespace engine
