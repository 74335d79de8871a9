/*
 * Picks the default data directory from the environment and creates the current one on the first
 * call to Path. The `created` flag limits that to one attempt per path set.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

// An unset, empty or relative variable falls through to the next choice.
fs::path DataDirectory::DefaultFor(std::string_view applicationName) {
    // Relative values of these variables are not meant to be used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / applicationName;
    }
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / applicationName;
    }
    return fs::path(applicationName);
}

void DataDirectory::SetPath(fs::path value) {
    path = std::move(value);
    // The new directory has not been tried yet, so the next Path call creates it.
    created = false;
}

const fs::path& DataDirectory::Path() {
    if (!created) {
        // Set before the attempt, so a failure is neither retried nor logged again.
        created = true;
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) {
            Log::Error("[DataDirectory] Cannot create " + path.string() + ": " + ec.message());
        }
    }
    return path;
}

}  // namespace engine
