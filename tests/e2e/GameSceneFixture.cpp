/*
 * Builds the game scene inside an engine harness and plays it with taps and drags on behalf of the
 * tests derived from it. Start must come before PassGuides, Form and FormAllWords, which reach the
 * letter wheel and the current level through the GamePlayController instance. Time passes only
 * when the harness steps frames, so the helpers step it themselves wherever the game needs a
 * moment to react. Quit shuts the scene down before it releases game, and the destructor calls it
 * for tests that did not.
 */
#include "GameSceneFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/fx/Random.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "game/Effect/HintEffect.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/LetterBox.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/AutoplayPlan.h"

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
    // The data path and the seed are already in place here, so whatever the build reads or draws
    // at random uses them.
    game = scene::BuildGameScene(h->GetScene(), {ContentDir()});
    h->Step();
}

void GameSceneFixture::Quit() {
    // A null game means the scene was never started or is already shut down, so a second Quit does
    // nothing.
    if (game) {
        h->GetScene().Shutdown();
        game.reset();
    }
}

testsupport::GamePicture GameSceneFixture::Screenshot(const std::string& name) {
    testsupport::GamePicture picture(h->Render());
    const auto path = std::filesystem::path(LW_SCREENSHOT_DIR) / (name + ".png");
    // A picture that cannot be saved fails the test but is still returned, so the caller's own
    // checks go on.
    EXPECT_TRUE(picture.Save(path)) << path;
    return picture;
}

void GameSceneFixture::MarkGuidesDone() {
    auto& preferences = h->GetScene().Service<engine::Preferences>();
    for (const char* guide : Ferlo::PreferenceKeys::FirstPlayGuides) {
        preferences.SetInt(guide, 1);
    }
}

bool GameSceneFixture::StepUntil(const std::function<bool()>& done, float seconds) {
    // Seconds are counted in frames, not by the clock. A condition that already holds costs no
    // frame, and the call after the loop catches one that came true on the last step.
    for (float waited = 0; !done() && waited < seconds; waited += engine::Harness::FrameTime) {
        h->Step();
    }
    return done();
}

void GameSceneFixture::PassGuides() {
    Ferlo::LettersCircle& wheel = *Ferlo::GamePlayController::Instance()->lettersWheel;
    if (wheel.maskForLevel_2 && wheel.maskForLevel_2->ActiveInHierarchy()) {
        ASSERT_TRUE(StepUntil([&] { return wheel.shuffleBtnMask->ActiveInHierarchy(); }, 1));
        h->Tap(*wheel.shuffleBtnMask);
        h->StepSeconds(0.6f);
    }
    Ferlo::HintEffect* hint = wheel.hintFly.Get();
    if (!hint || !hint->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // Looks again at every call, because either image may be the one in use and it may become
    // active only some frames later.
    auto icon = [hint]() -> engine::GameObject* {
        for (engine::GameObject* candidate : {hint->singleHintImg.Get(), hint->mutilpleHintImg.Get()}) {
            if (candidate && candidate->ActiveInHierarchy()) {
                return candidate;
            }
        }
        return nullptr;
    };
    // A failed ASSERT leaves only this method; the calling test carries on.
    ASSERT_TRUE(StepUntil([&] { return icon() != nullptr; }, 5)) << "the tutorial's icon never showed";
    h->Tap(*icon());
    ASSERT_TRUE(StepUntil([&] { return !hint->GetGameObject().ActiveInHierarchy(); }, 5))
        << "the tutorial never ended";
}

void GameSceneFixture::Form(const std::string& word) {
    Ferlo::LettersCircle& wheel = *Ferlo::GamePlayController::Instance()->lettersWheel;
    std::string letters;
    // Letters are gathered in the order of letterUIs, so a position in the string is also the
    // index of its box: with "WON", the path 2, 1, 0 drags N, O, W.
    for (const auto& box : wheel.letterUIs) {
        letters += box->letterText->GetText();
    }
    std::vector<engine::Harness::Point> points;
    for (int index : scene::AutoplayPlan::LetterPath(letters, word)) {
        points.emplace_back(wheel.letterUIs[size_t(index)]->GetGameObject());
    }
    // Checked before the drag, so a word the wheel cannot spell sends no partial input.
    ASSERT_EQ(points.size(), word.size()) << word << " on " << letters;
    h->DragThrough(points);
}

void GameSceneFixture::FormAllWords() {
    const Ferlo::CurrentLevel& level = *Ferlo::GamePlayController::Instance()->CurrentActiveLevel;
    for (const Ferlo::WordInfo& word : level.levelData->Words()) {
        // Asked again for each word, so words already found, for instance through a guide's hint,
        // are not dragged a second time.
        if (!level.levelSaveData->IsFound(word.Word)) {
            Form(word.Word);
            h->StepSeconds(0.3f);
        }
    }
}

}  // namespace e2e
