#pragma once

#include <filesystem>

namespace app {

// What building the scene needs to know about this run.
struct AppContext {
    std::filesystem::path dataDir;     // persistent data (save file, preferences); exists
    std::filesystem::path contentDir;  // level files, word lists, other resources
    std::filesystem::path fontDir;     // fonts shipped with the game; empty: the system's
    bool headless = false;
};

}  // namespace app
