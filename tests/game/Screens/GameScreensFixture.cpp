/*
 * Drives the whole game scene for the screen tests through the engine's harness. The harness
 * exists from construction, so preferences can be written before Start builds the scene. After
 * Start, the helpers reach the running game through the gameplay controller and the UI controller,
 * and they move it on by stepping frames or dragging over the wheel.
 */
#include "GameScreensFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/GameUIController.h"
#include "game/UI/LetterBox.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/AutoplayPlan.h"

namespace Ferlo {

GameScreensFixture::GameScreensFixture() : h(std::make_unique<engine::Harness>()) {}

GameScreensFixture::~GameScreensFixture() {
    // Null when a test never called Start or has already torn its game down. Otherwise the scene
    // shuts down while the game object still exists.
    if (game) {
        h->GetScene().Shutdown();
        game.reset();
    }
}

std::filesystem::path GameScreensFixture::ShippedContent() {
    const char* content = std::getenv("LW_CONTENT_DIR");
    return content ? content : "content";
}

void GameScreensFixture::Start(const std::filesystem::path& contentDir) {
    Start(scene::GameSceneSettings{contentDir.empty() ? ShippedContent() : contentDir});
}

void GameScreensFixture::Start(const scene::GameSceneSettings& settings) {
    game = scene::BuildGameScene(h->GetScene(), settings);
    h->Step();
}

void GameScreensFixture::WaitForWordList() {
    // The limit is ten seconds of real time, not of frames, and each pass sleeps a millisecond
    // before it steps.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !Controller().AllWords();) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the word list did not load";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h->Step();
    }
}

void GameScreensFixture::CompleteLevelsUpTo(int levelNumber) {
    Controller().LastCompletedLevelNumber = levelNumber;
}

void GameScreensFixture::PassGuides() {
    auto& preferences = h->GetScene().Service<engine::Preferences>();
    for (const char* guide : PreferenceKeys::FirstPlayGuides) {
        preferences.SetInt(guide, 1);
    }
}

void GameScreensFixture::Form(const std::string& word) {
    LettersCircle& wheel = *Controller().lettersWheel;
    std::string letters;
    for (const auto& box : wheel.letterUIs) {
        letters += box->letterText->GetText();
    }
    std::vector<engine::Harness::Point> points;
    // The path's indexes into `letters` serve as indexes into letterUIs, which holds while each
    // box shows a single one-byte letter.
    for (int index : scene::AutoplayPlan::LetterPath(letters, word)) {
        points.emplace_back(wheel.letterUIs[size_t(index)]->GetGameObject());
    }
    // A word the wheel cannot spell stops here, before any drag.
    ASSERT_EQ(points.size(), word.size()) << word << " on " << letters;
    h->DragThrough(points);
}

void GameScreensFixture::FormWords(size_t left) {
    const CurrentLevel& level = *Controller().CurrentActiveLevel;
    // Collected before the first drag, because forming words changes what IsFound answers.
    std::vector<std::string> hidden;
    for (const WordInfo& word : level.levelData->Words()) {
        if (!level.levelSaveData->IsFound(word.Word)) {
            hidden.push_back(word.Word);
        }
    }
    // Adding `left` rather than subtracting it keeps the unsigned sum from wrapping: 5 hidden with
    // 2 left forms the first 3, and 1 hidden with 3 left forms none.
    for (size_t i = 0; i + left < hidden.size(); ++i) {
        Form(hidden[i]);
        h->StepSeconds(0.1f);
    }
}

namespace {

template <class T>
std::vector<T*> InUse(const ObjectPool& pool) {
    std::vector<T*> items;
    for (const auto& object : pool.InstantiatedObjects()) {
        // Pooled objects that are switched off are spares, not rows on show.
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
    // A failed save marks the test as failed, but the picture is still returned for its checks.
    EXPECT_TRUE(picture.Save(path)) << path;
    return picture;
}

}  // namespace Ferlo
