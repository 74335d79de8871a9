#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file behind, and ways to keep a damaged file for later
// inspection instead of overwriting it.
class AtomicFile {
  public:
    // The attempts MoveAside and CopyAside make at finding a free name before they give up.
    static constexpr int MaxAsideNames = 999;

    // Writes the contents to a temporary file beside `path`, flushes it to the disk, renames it over `path`
    // and flushes the directory, so the new name survives a power cut too. On failure `path` is untouched,
    // the temporary file is removed and the reason is returned.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view contents);

    // How many files Write has replaced since the process began. A storage that must be told to keep what
    // was written (a browser's) looks at it after each frame.
    static std::uint64_t WriteCount();

    // Removes the temporary file an interrupted Write may have left beside `path`.
    static void RemoveLeftover(const std::filesystem::path& path);

    // Renames `path` to `path` + suffix (or suffix + "-2", "-3", ... when taken); returns the new name.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view suffix = ".corrupt");
    // Writes a copy of `path` under the first free name of the same kind; returns it.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path,
                                                          std::string_view suffix);
};

}  // namespace engine
