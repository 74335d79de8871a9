#include "GameSceneFixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/DataDirectory.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlOffscreen.h"

namespace e2e {

GameSceneFixture::GameSceneFixture() : h(std::make_unique<engine::Harness>()) {}

GameSceneFixture::~GameSceneFixture() {
    Quit();
}

std::filesystem::path GameSceneFixture::ContentDir() {
    const char* dir = std::getenv("LW_CONTENT_DIR");
    return dir ? dir : "content";
}

void GameSceneFixture::Start(const std::filesystem::path& dataDir) {
    if (!dataDir.empty()) {
        h->GetScene().Service<engine::DataDirectory>().SetPath(dataDir);
    }
    game = scene::BuildGameScene(h->GetScene(), {ContentDir()});
    h->Step();
}

void GameSceneFixture::Quit() {
    if (game) {
        h->GetScene().Shutdown();
        game.reset();
    }
}

void GameSceneFixture::Screenshot(const std::string& name) {
    Screenshot(name, 0, 0, h->GetScene().GetDisplay().Width(), h->GetScene().GetDisplay().Height());
}

void GameSceneFixture::Screenshot(const std::string& name, int left, int top, int width, int height) {
    auto target =
        engine::SdlOffscreen::Create(h->GetScene().GetDisplay().Width(), h->GetScene().GetDisplay().Height());
    ASSERT_TRUE(target);
    target->Renderer().Draw(h->Render());
    const engine::RgbaImage full = target->Renderer().ReadPixels();
    engine::RgbaImage part;
    part.width = std::min(width, full.width - left);
    part.height = std::min(height, full.height - top);
    for (int y = 0; y < part.height; ++y) {
        const uint8_t* row = full.At(left, top + y);
        part.pixels.insert(part.pixels.end(), row, row + size_t(part.width) * 4);
    }
    const auto path = std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png");
    ASSERT_TRUE(engine::PngWriter::Write(path, part)) << path;
}

}  // namespace e2e
