#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/Resources.h"

namespace app {

// What building the scene needs to know about this run.
struct AppContext {
    std::filesystem::path dataDir;     // persistent data (save file, preferences); exists
    std::filesystem::path contentDir;  // level files, word lists, other resources
    std::filesystem::path fontDir;     // fonts shipped with the game; empty: the system's
    bool headless = false;
    // Content that is not in contentDir from the start (a page fetches it from its server when needed).
    std::shared_ptr<engine::ResourceFallback> contentFallback = nullptr;
};

}  // namespace app
