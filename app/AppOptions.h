#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/RendererChoice.h"

namespace app {

// What the command line asked for.
struct AppOptions {
    std::filesystem::path dataDir;
    bool headless = false;
    // Stop after this many frames (and take the screenshot then); run until quit when absent.
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    // Play this many levels by pointer input, then end (exit code 0 when all were completed).
    std::optional<int> autoplay;
    // Autoplay: type each word's letters and press Enter instead of dragging.
    bool byKeyboard = false;
    // Autoplay: a screenshot after each completed level goes here.
    std::optional<std::filesystem::path> screenshotDir;
    // The dictionary service (base address, API key), over what the settings file says.
    std::optional<std::string> dictionaryUrl;
    std::optional<std::string> dictionaryKey;
    // Print the frame profile at exit.
    bool profile = false;
    // What the window draws with; headless runs always draw in software.
    engine::RendererChoice renderer = engine::RendererChoice::Automatic;
    int windowWidth = 540;
    int windowHeight = 960;
    bool help = false;
    bool version = false;
    // The terminal shows info lines too, not only warnings and errors.
    bool verbose = false;
};

}  // namespace app
