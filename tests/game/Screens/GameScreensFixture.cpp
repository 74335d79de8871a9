#include "GameScreensFixture.h"

#include <cstdlib>

#include "engine/platform/Preferences.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlOffscreen.h"
#include "game/Utils/PreferenceKeys.h"

namespace Ferlo {

GameScreensFixture::GameScreensFixture() : h(std::make_unique<engine::Harness>()) {}

GameScreensFixture::~GameScreensFixture() {
    if (game) {
        h->GetScene().Shutdown();
        game.reset();
    }
}

void GameScreensFixture::Start() {
    const char* content = std::getenv("LW_CONTENT_DIR");
    game = scene::BuildGameScene(h->GetScene(), {content ? content : "content"});
    h->Step();
}

void GameScreensFixture::CompleteLevelsUpTo(int levelNumber) {
    Controller().LastCompletedLevelNumber = levelNumber;
}

void GameScreensFixture::PassGuides() {
    auto& preferences = h->GetScene().Service<engine::Preferences>();
    for (const char* guide :
         {PreferenceKeys::SwipeGuided, PreferenceKeys::ShuffleGuided, PreferenceKeys::SingleHintGuided,
          PreferenceKeys::MultipleHintGuided, PreferenceKeys::ExtraWordGuide}) {
        preferences.SetInt(guide, 1);
    }
}

void GameScreensFixture::Screenshot(const std::string& name) {
    const engine::Display& display = h->GetScene().GetDisplay();
    auto target = engine::SdlOffscreen::Create(display.Width(), display.Height());
    ASSERT_TRUE(target);
    target->Renderer().Draw(h->Render());
    const auto path = std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png");
    ASSERT_TRUE(engine::PngWriter::Write(path, target->Renderer().ReadPixels())) << path;
}

}  // namespace Ferlo
