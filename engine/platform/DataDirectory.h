#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The persistent directory where a scene keeps its files (save file, preferences). The app points it at the
// user's data directory or at --data-dir; tests at a temporary one. It is created when first asked for.
class DataDirectory {
  public:
    DataDirectory() : DataDirectory(DefaultFor(DefaultApplicationName)) {}
    explicit DataDirectory(std::filesystem::path path) : path(std::move(path)) {}

    static constexpr std::string_view DefaultApplicationName = "letterwheel";
    // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, else <name> in the working directory.
    static std::filesystem::path DefaultFor(std::string_view applicationName);

    void SetPath(std::filesystem::path value);
    // The directory, created if missing; a failure to create it is logged once and the path returned anyway
    // (what is then written there fails and is logged by the writer).
    const std::filesystem::path& Path();

  private:
    std::filesystem::path path;
    bool created = false;
};

}  // namespace engine
