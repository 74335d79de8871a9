#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A fresh, empty directory under the system's temporary directory, removed with everything in it when
// this goes away.
class TempDirectory {
  public:
    explicit TempDirectory(std::string_view prefix = "lw-test");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // A path inside the directory.
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

  private:
    std::filesystem::path path;
};

}  // namespace engine
