/*
 * Wraps mkdtemp and remove_all, tying a directory's life to an object's.
 */
#include "engine/testing/TempDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

TempDirectory::TempDirectory(std::string_view prefix) {
    // mkdtemp replaces the six X's in place, so afterwards pattern holds the real path.
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("TempDirectory: cannot create " + pattern);
    }
    path = pattern;
}

TempDirectory::~TempDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
}

}  // namespace engine
