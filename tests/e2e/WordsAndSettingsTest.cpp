/*
 * Drives a whole game session in one test and reads the game's own objects to check each step.
 * Words are swiped on the wheel by Form, buttons go through TapAndSettle, and Pop gives access to
 * a popup's fields. The steps depend on their order: the swiped words fill the list, the list
 * opens the dictionary, and the second start uses the first one's data directory.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Popup/SetPop.h"
#include "game/Sound/SoundsManager.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/ToggleSwitch.h"
#include "scene/AutoplayPlan.h"

namespace e2e {
namespace {

using Ferlo::PopupIds;

// A player who looks a word up and turns the sound off, through taps and swipes only, and finds the sound
// still off after a restart.
class WordsAndSettingsTest : public GameSceneFixture {
  protected:
    Ferlo::GamePlayController& Controller() { return *Ferlo::GamePlayController::Instance(); }
    // T has to be the class of the popup kept under this id, since the cast's result is
    // dereferenced unchecked.
    template <class T>
    T& Pop(const char* id) {
        return *dynamic_cast<T*>(Ferlo::PopsManager::Instance()->GetPopById(id));
    }
    void TapAndSettle(const engine::GameObject& object) {
        h->Tap(object);
        h->StepSeconds(0.6f);
    }
    // Swipes a word on the wheel. The wheel's letters are joined in box order, so an index from
    // LetterPath picks the box at that same place in letterUIs.
    void Form(const std::string& word) {
        Ferlo::LettersCircle& wheel = *Controller().lettersWheel;
        std::string letters;
        for (const auto& box : wheel.letterUIs) {
            letters += box->letterText->GetText();
        }
        std::vector<engine::Harness::Point> points;
        for (int index : scene::AutoplayPlan::LetterPath(letters, word)) {
            points.emplace_back(wheel.letterUIs[size_t(index)]->GetGameObject());
        }
        // A path of another length means the wheel cannot spell the word. The assertion only
        // leaves this helper, so the caller still has to check that the word was found.
        ASSERT_EQ(points.size(), word.size()) << word << " on " << letters;
        h->DragThrough(points);
        h->StepSeconds(0.5f);
    }
};

TEST_F(WordsAndSettingsTest, FindsTwoWordsLooksOneUpAndTurnsTheSoundOffForGood) {
    engine::TempDirectory home("lw-words-settings");
    const std::filesystem::path data = home.Path() / "data";
    MarkGuidesDone();
    Start(data);
    h->StepSeconds(1);
    TapAndSettle(game->ScreenParts().playButton->GetGameObject());
    ASSERT_EQ(Ferlo::ScreensManager::Instance()->CurrentScreenId(), "game");

    Form("WON");
    Form("OWN");
    ASSERT_EQ(Controller().CurrentActiveLevel->levelSaveData->foundWords,
              (std::vector<std::string>{"WON", "OWN"}));

    // The found words, in the order they were found; the first one opens the dictionary on it.
    TapAndSettle(game->Game().foundWordsButton->GetGameObject());
    auto& found = Pop<Ferlo::FoundWordsNotePop>(PopupIds::FoundWords);
    ASSERT_TRUE(found.IsShowing());
    std::vector<engine::GameObject*> chips;
    // Inactive children of the container are not shown to the player, so they are left out of the
    // count.
    for (const auto& child : found.wordContainer->GetGameObject().Children()) {
        if (child->ActiveSelf()) {
            chips.push_back(child.get());
        }
    }
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0]->GetComponentInChildren<engine::Text>()->GetText(), "WON");
    TapAndSettle(*chips[0]);
    EXPECT_FALSE(found.IsShowing());

    auto& dictionary = Pop<Ferlo::DictionaryPop>(PopupIds::Dictionary);
    ASSERT_TRUE(dictionary.IsShowing());
    const std::string text = dictionary.definition->GetText();
    // The search is case-sensitive: the definition holds the word in lower case, although the chip
    // shows it in capitals.
    EXPECT_NE(text.find("won"), std::string::npos) << text;
    EXPECT_NE(text.find("  1. </size>"), std::string::npos) << text;
    EXPECT_EQ(text.find("Sorry, net error"), std::string::npos) << text;
    EXPECT_FALSE(dictionary.loading->GetGameObject().ActiveSelf());
    Screenshot("player_dictionary");
    h->PressBack();
    h->StepSeconds(0.6f);
    EXPECT_FALSE(dictionary.IsShowing());
    EXPECT_TRUE(found.IsShowing()) << "closing the definition goes back to the list";
    // The list is showing again after the first back press, so a second one is sent before the
    // gear is tapped.
    h->PressBack();
    h->StepSeconds(0.6f);

    // Settings from the gear: the sound switch's left half turns sound effects off.
    TapAndSettle(game->ScreenParts().settingsButton->GetGameObject());
    auto& settings = Pop<Ferlo::SetPop>(PopupIds::Settings);
    ASSERT_TRUE(settings.IsShowing());
    ASSERT_TRUE(settings.soundSwitch->IsOn);
    const engine::RectTransform& track = *settings.soundSwitch->toggleArea;
    // The centre less 0.3 of the width lies 20% in from the left edge: x = 20 on a track 100 wide.
    h->Tap(track.LocalToScreen(track.GetRect().Center() - engine::Vector2{track.Width() * 0.3f, 0}));
    h->StepSeconds(0.4f);
    EXPECT_FALSE(settings.soundSwitch->IsOn);
    EXPECT_FALSE(Ferlo::SoundsManager::Instance()->IsSoundEffectsOn());
    EXPECT_TRUE(Ferlo::SoundsManager::Instance()->IsMusicOn());
    Screenshot("player_sound_off");

    Quit();
    Start(data);
    h->StepSeconds(1);
    // Checked before the settings popup is opened, so the value comes from the restart and not
    // from the popup.
    EXPECT_FALSE(Ferlo::SoundsManager::Instance()->IsSoundEffectsOn());
    EXPECT_TRUE(Ferlo::SoundsManager::Instance()->IsMusicOn());
    TapAndSettle(game->ScreenParts().settingsButton->GetGameObject());
    auto& again = Pop<Ferlo::SetPop>(PopupIds::Settings);
    ASSERT_TRUE(again.IsShowing());
    EXPECT_FALSE(again.soundSwitch->IsOn);
    EXPECT_TRUE(again.musicSwitch->IsOn);
}

}  // namespace
}  // namespace e2e
