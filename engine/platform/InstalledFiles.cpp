/*
 * Derives the data paths from where the executable lies, by path arithmetic plus a check that the
 * fonts directory exists.
 */
#include "engine/platform/InstalledFiles.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

InstalledFiles InstalledFiles::For(const fs::path& executable, std::string_view name,
                                   std::string_view contentOverride) {
    // An executable at /opt/game/bin/play with the name "game" gives /opt/game after two parent
    // steps, so share is /opt/game/share/game.
    const fs::path share = executable.parent_path().parent_path() / "share" / name;
    InstalledFiles files;
    files.content = contentOverride.empty() ? share / "content" : fs::path(contentOverride);
    std::error_code ec;
    if (fs::is_directory(share / "fonts", ec)) {
        files.fonts = share / "fonts";
    }
    return files;
}

fs::path InstalledFiles::RunningExecutable(std::string_view argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return self;
    }
    fs::path given = fs::absolute(fs::path(argv0), ec);
    return fs::weakly_canonical(given, ec);
}

}  // namespace engine
