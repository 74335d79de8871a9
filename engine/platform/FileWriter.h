#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes that say when they failed: every write and the close are checked, so a full disk or a device that
// takes nothing (/dev/full) is an error, never a file reported written that is cut short.
class FileWriter {
  public:
    // Writes everything to an open file, retrying short writes and interruptions; false with errno set.
    static bool WriteAll(int fd, std::string_view data);

    // Creates or truncates `path` and writes `contents` into it in place: for a file the player names
    // (a screenshot), which may be a device, so nothing is made beside it. On failure a regular file left
    // half written is removed and the reason is returned.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace engine
