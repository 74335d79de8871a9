// The browser's entry: the page's canvas, its lasting storage, then the game on animation frames.
#include <emscripten/emscripten.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/web/PageProbe.h"
#include "app/web/WebHost.h"
#include "engine/core/Log.h"
#include "engine/web/PageRequest.h"
#include "engine/web/WebContent.h"
#include "engine/web/WebStorage.h"

namespace {

// Where the page's files are in its memory: what came with it, and what the browser keeps between visits.
constexpr const char* ContentDir = "/content";
constexpr const char* FontDir = "/fonts";
constexpr const char* DataDir = "/data";
// Beside the content that came with the page: the files fetched when first needed, one path per line.
constexpr const char* ContentIndex = "web-index";
// Those files on the server, relative to the page.
constexpr const char* ContentUrl = "content/";
// The site's settings (the dictionary service, the links), when whoever hosts it puts them beside the page.
constexpr const char* SettingsUrl = "settings.json";
constexpr const char* SettingsFile = "/data/settings.json";

// The page runs one game for as long as it is open.
std::unique_ptr<engine::WebCanvas> canvas;
std::unique_ptr<app::WebHost> host;

// The game reads its settings from the data directory, as on the desktop: the site's, when it has them,
// replace what an earlier visit copied there.
void TakeSiteSettings() {
    int status = 0;
    if (const std::optional<std::string> text = engine::PageRequest::Get(SettingsUrl, &status)) {
        std::ofstream(SettingsFile, std::ios::binary | std::ios::trunc) << *text;
    } else if (status == 404) {
        std::error_code ec;
        std::filesystem::remove(SettingsFile, ec);
    } else {
        engine::Log::Warning("[Web] The site's settings could not be read (status " + std::to_string(status) +
                             "); the game uses its own");
    }
}

void StartGame() {
    TakeSiteSettings();
    app::AppOptions options;
    options.dataDir = DataDir;
    app::AppContext context{DataDir, ContentDir, FontDir, false};
    const std::string index = engine::Resources(ContentDir).LoadText(ContentIndex).value_or(std::string());
    context.contentFallback = std::make_shared<engine::WebContent>(ContentDir, ContentUrl, index);
    host = std::make_unique<app::WebHost>(std::move(canvas), std::move(options), std::move(context));
    app::PageProbe::Attach(*host);
    host->Start();
}

}  // namespace

int main() {
    engine::Log::SetEchoLevel(engine::LogLevel::Info);
    canvas = engine::WebCanvas::Create("#canvas");
    if (!canvas) {
        EM_ASM({
            document.getElementById("status").textContent =
                "This browser cannot show the game: it needs WebGL 2.";
        });
        return 1;
    }
    // The game starts once the save is back from the browser's storage; without it, as a new player's.
    engine::WebStorage::Open(DataDir, [](bool) { StartGame(); });
    return 0;
}
