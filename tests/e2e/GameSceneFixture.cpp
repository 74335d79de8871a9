#include "GameSceneFixture.h"

#include <cstdlib>

#include "engine/fx/Random.h"
#include "engine/platform/DataDirectory.h"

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
    // Shuffles, sparks and glows draw on the scene's random numbers: one seed shows the same game every run.
    h->GetScene().Service<engine::Random>().Seed(1);
    game = scene::BuildGameScene(h->GetScene(), {ContentDir()});
    h->Step();
}

void GameSceneFixture::Quit() {
    if (game) {
        h->GetScene().Shutdown();
        game.reset();
    }
}

testsupport::GamePicture GameSceneFixture::Screenshot(const std::string& name) {
    testsupport::GamePicture picture(h->Render());
    const auto path = std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png");
    EXPECT_TRUE(picture.Save(path)) << path;
    return picture;
}

}  // namespace e2e
