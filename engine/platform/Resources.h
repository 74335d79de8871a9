#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text resources addressed by a path relative to a resource root, written without an extension
// ("LevelFiles_Grid/Pack/Chapter/level1"); the file may carry any extension on disk.
class Resources {
  public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }

    // The whole text of the resource, or nothing when no file matches.
    std::optional<std::string> LoadText(std::string_view path) const;

    // The file on disk that serves the resource path, or nothing.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

  private:
    std::filesystem::path root;
};

}  // namespace engine
