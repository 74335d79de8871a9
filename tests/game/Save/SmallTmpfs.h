#pragma once

#include <filesystem>
#include <string>

#include "engine/testing/TempDirectory.h"

namespace Ferlo {

// A tiny RAM file system mounted over a fresh directory, so a test can fill a disk for real. Mounting needs
// privileges a test machine may not grant: check Mounted() and skip the test with Error() when it failed.
class SmallTmpfs {
  public:
    explicit SmallTmpfs(int kilobytes);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Error() const { return error; }
    const std::filesystem::path& Path() const { return directory.Path(); }

    // Writes a file until the file system has no room left; false if it never filled.
    bool Fill(const std::string& name);

  private:
    engine::TempDirectory directory{"lw-tmpfs"};
    bool mounted = false;
    std::string error;
};

}  // namespace Ferlo
