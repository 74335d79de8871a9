/*
 * Plays the game for end-to-end tests from a save written beforehand. StartWithProgress comes
 * first: it writes the save, starts the game on it and steps one second, after which the other
 * helpers tap through the harness `h` and read the game's singletons. The singletons are looked up
 * again on each call, so no pointer to them is kept here. Taps are followed by stepped frames, so
 * a test looks at the game after it has had time to react.
 */
#include "PlayerFlowFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreensManager.h"

namespace e2e {

// `data` is built from `home`, so `home` must stay declared first in the class.
PlayerFlowFixture::PlayerFlowFixture() : home("lw-player-flow"), data(home.Path() / "data") {}

void PlayerFlowFixture::StartWithProgress(int lastCompleted, const std::string& levels, int coins) {
    std::filesystem::create_directories(data);
    // The temporary stream closes at the end of this statement, so the save is complete before
    // Start. `levels` is pasted in unescaped and must be valid JSON.
    std::ofstream(data / "save.json")
        << R"({"game":{"version":2,"coins":)" << coins << R"(,"game_points":0,"num_levels_till_ad_shown":0,)"
        << R"("last_completed_level_number":)" << lastCompleted << R"(,"levels":)" << levels << "}}";
    MarkGuidesDone();
    Start(data);
    h->StepSeconds(1);
}

void PlayerFlowFixture::WaitForWordList() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Controller().AllWords() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        h->Step();
    }
    ASSERT_NE(Controller().AllWords(), nullptr) << "the word list did not load";
}

// Depth first, and `root` itself is not tested: a match deep under one child wins over a later
// sibling.
engine::GameObject* PlayerFlowFixture::Descendant(engine::GameObject& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) {
            return child.get();
        }
        if (engine::GameObject* found = Descendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

std::string PlayerFlowFixture::SaveOnDisk() const {
    std::ifstream in(data / "save.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Ferlo::GamePlayController& PlayerFlowFixture::Controller() {
    return *Ferlo::GamePlayController::Instance();
}

Ferlo::LettersCircle& PlayerFlowFixture::Wheel() {
    return *Controller().lettersWheel;
}

std::string PlayerFlowFixture::Screen() {
    return Ferlo::ScreensManager::Instance()->CurrentScreenId();
}

Ferlo::Popup& PlayerFlowFixture::Pop(const char* id) {
    return *Ferlo::PopsManager::Instance()->GetPopById(id);
}

std::string PlayerFlowFixture::ButtonText(const engine::Button& button) {
    const auto* text = button.GetGameObject().GetComponentInChildren<engine::Text>();
    return text ? text->GetText() : "";
}

void PlayerFlowFixture::TapAndSettle(const engine::GameObject& object) {
    h->Tap(object);
    h->StepSeconds(0.6f);
}

void PlayerFlowFixture::Play() {
    TapAndSettle(game->ScreenParts().playButton->GetGameObject());
    ASSERT_EQ(Screen(), "game");
}

void PlayerFlowFixture::TapLetter(char letter) {
    engine::GameObject* target = nullptr;
    for (const auto& box : Wheel().letterUIs) {
        if (box->letterText->GetText() != std::string(1, letter)) {
            continue;
        }
        const auto& chosen = Wheel().selectedLetterUIs;
        const bool selected =
            std::any_of(chosen.begin(), chosen.end(), [&](const auto& c) { return c.Get() == box.Get(); });
        // A selected box is only a fallback, kept if no free one follows. With two L's and the
        // first selected, the first becomes the target, then the second replaces it and ends the
        // search.
        if (!target || !selected) {
            target = &box->GetGameObject();
        }
        if (!selected) {
            break;
        }
    }
    ASSERT_NE(target, nullptr) << letter << " is not on the wheel";
    h->Tap(*target);
    h->Step(3);
}

}  // namespace e2e
