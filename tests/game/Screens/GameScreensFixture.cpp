#include "GameScreensFixture.h"

#include <cstdlib>

#include "game/UI/GameUIController.h"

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

namespace {

template <class T>
std::vector<T*> InUse(const ObjectPool& pool) {
    std::vector<T*> items;
    for (const auto& object : pool.InstantiatedObjects()) {
        if (object && object->ActiveSelf()) {
            items.push_back(object->GetComponent<T>());
        }
    }
    return items;
}

}  // namespace

std::vector<ChapterUI*> GameScreensFixture::ChapterRows() const {
    return InUse<ChapterUI>(*GameUIController::Instance()->categoryItemUIPool);
}

std::vector<LevelPrev*> GameScreensFixture::LevelTiles() const {
    return InUse<LevelPrev>(*GameUIController::Instance()->levelItemUIPool);
}

testsupport::GamePicture GameScreensFixture::Screenshot(const std::string& name) {
    testsupport::GamePicture picture(h->Render());
    const auto path = std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png");
    EXPECT_TRUE(picture.Save(path)) << path;
    return picture;
}

}  // namespace Ferlo
