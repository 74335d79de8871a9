#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the game's read-only files are. An installed game keeps them in <prefix>/share/<name>/ beside
// <prefix>/bin/, wherever the prefix was put (a package, a home directory, a copied folder); the build tree
// has the same layout, so the game built there runs the same way.
struct InstalledFiles {
    // Levels, word lists and other text resources.
    std::filesystem::path content;
    // The fonts shipped with the game; empty when there are none, and the system's fonts serve.
    std::filesystem::path fonts;

    // The files for `executable` (<prefix>/bin/<game>); a non-empty `contentOverride` (the environment's
    // choice) replaces the content directory.
    static InstalledFiles For(const std::filesystem::path& executable, std::string_view name,
                              std::string_view contentOverride);
    // The running program's own file, links resolved; `argv0` made absolute when the system cannot say.
    static std::filesystem::path RunningExecutable(std::string_view argv0);
};

}  // namespace engine
