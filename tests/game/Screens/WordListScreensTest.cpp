/*
 * Opens the game screen's two word lists, extra words and found words, over a level in play and
 * compares the texts they show with the level's saved state. The tests write straight into that
 * state instead of spelling words on the wheel, then tap the button again, so that the popup is
 * filled from the new contents. PlayLevel has to run first, because the state belongs to the
 * active level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Popup/ExtraWordPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ScreensManager.h"
#include "scene/ScreensScene.h"

namespace Ferlo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Words = std::vector<std::string>;

// The word lists of the game screen, opened by its buttons over a level in play.
class WordListScreensTest : public GameScreensFixture {
  protected:
    // The level is begun before the game screen is shown, and the wait lets the screen settle
    // before the first tap.
    void PlayLevel(int number) {
        PassGuides();
        Start();
        ASSERT_TRUE(Controller().BeginLevel(number));
        ScreensManager::Instance()->ShowScreen("game");
        h->StepSeconds(0.6f);
    }
    // Returns the live data by reference, so a change made through it is what the next opened
    // popup sees. It needs an active level.
    SavedLevelData& State() const { return *Controller().CurrentActiveLevel->levelSaveData; }
    Words LevelWords() const {
        Words words;
        for (const WordInfo& word : Controller().CurrentActiveLevel->levelData->Words()) {
            words.push_back(word.Word);
        }
        return words;
    }
    ExtraWordPop& Extra() const {
        return *dynamic_cast<ExtraWordPop*>(PopsManager::Instance()->GetPopById(PopupIds::ExtraWords));
    }
    FoundWordsNotePop& Found() const {
        return *dynamic_cast<FoundWordsNotePop*>(PopsManager::Instance()->GetPopById(PopupIds::FoundWords));
    }
    void TapAndSettle(const engine::Button* button) {
        h->Tap(button->GetGameObject());
        h->StepSeconds(0.6f);
    }
    // Reads the words from the active children only, in child order, so hidden entries do not
    // count as shown.
    static Words Shown(const engine::RectTransform& content) {
        Words words;
        for (const auto& child : content.GetGameObject().Children()) {
            if (child->ActiveSelf()) {
                words.push_back(child->GetComponentInChildren<engine::Text>()->GetText());
            }
        }
        return words;
    }
};

TEST_F(WordListScreensTest, TheExtraWordButtonListsTheLevelsExtraWords) {
    PlayLevel(3);
    // Deliberately out of alphabetical order: TOP, OPT, POT must come out as OPT, POT, TOP.
    State().extraFoundWords = {"TOP", "OPT", "POT"};
    TapAndSettle(game->Game().wheel.extraWordButton);
    ASSERT_TRUE(Extra().IsShowing());
    EXPECT_THAT(Shown(*Extra().extraWordsContent), ElementsAre("OPT", "POT", "TOP"));
    EXPECT_FALSE(Extra().noExtraWordsText->ActiveSelf());
    Screenshot("extra_words_three");

    // A tapped word opens the dictionary on it in the list's place; closing it brings the list back.
    h->Tap(*Extra().extraWordsContent->GetGameObject().Children()[0]);
    // No time is stepped after the tap, so the list must give way to the dictionary at once.
    EXPECT_FALSE(Extra().IsShowing());
    ASSERT_TRUE(PopsManager::Instance()->GetPopById(PopupIds::Dictionary)->IsShowing());
    h->StepSeconds(0.6f);
    h->PressBack();
    h->StepSeconds(0.6f);
    EXPECT_THAT(Shown(*Extra().extraWordsContent), ElementsAre("OPT", "POT", "TOP"));
    h->PressBack();
    h->StepSeconds(0.6f);

    // The popup was closed by the second back press; reopening it with no words must bring up the
    // placeholder text and leave no old entries active.
    State().extraFoundWords.clear();
    TapAndSettle(game->Game().wheel.extraWordButton);
    EXPECT_TRUE(Extra().noExtraWordsText->ActiveSelf());
    EXPECT_TRUE(Shown(*Extra().extraWordsContent).empty());
    Screenshot("extra_words_none");
}

TEST_F(WordListScreensTest, TheFoundWordsButtonListsTheWordsFoundSoFar) {
    PlayLevel(3);
    TapAndSettle(game->Game().foundWordsButton);
    ASSERT_TRUE(Found().IsShowing());
    EXPECT_TRUE(Found().mark->GetGameObject().ActiveSelf());
    // ActiveInHierarchy also counts a hidden parent, so this holds whether the container itself or
    // something above it is switched off.
    EXPECT_FALSE(Found().wordContainer->GetGameObject().ActiveInHierarchy());
    Screenshot("found_words_empty");
    h->PressBack();
    h->StepSeconds(0.6f);
    EXPECT_FALSE(Found().IsShowing());

    // Every word of the level, last one first: the list keeps the order of finding.
    Words all = LevelWords();
    // Reversing makes the order of finding differ from the level's own order, so a list built from
    // the level's words would fail.
    State().foundWords.assign(all.rbegin(), all.rend());
    TapAndSettle(game->Game().foundWordsButton);
    EXPECT_FALSE(Found().mark->GetGameObject().ActiveSelf());
    EXPECT_THAT(Shown(*Found().wordContainer), ElementsAreArray(State().foundWords));
    Screenshot("found_words_full");
    h->PressBack();
    h->StepSeconds(0.6f);

    // Extra words are not targets: they have their own list.
    State().foundWords.push_back("EXTRA");
    TapAndSettle(game->Game().foundWordsButton);
    // Compared with the level's words and not with the state, which now ends in EXTRA, a word the
    // list must leave out.
    EXPECT_THAT(Shown(*Found().wordContainer), ElementsAreArray(all.rbegin(), all.rend()));
    h->PressBack();
    h->StepSeconds(0.6f);

    // More words than the panel holds (no level has that many: the popup is given them): the list scrolls
    // inside it.
    Words many;
    // Ten rounds of three words give 30 entries, RAIN0, STRENGTH0, AIR0 up to AIR9; the number
    // keeps them distinct.
    for (int i = 0; i < 10; ++i) {
        for (const char* word : {"RAIN", "STRENGTH", "AIR"}) {
            many.push_back(word + std::to_string(i));
        }
    }
    // The braces pass the whole vector as one popup argument, not each word as its own.
    PopsManager::Instance()->ShowPop(PopupIds::FoundWords, {many});
    h->StepSeconds(0.6f);
    EXPECT_EQ(Shown(*Found().wordContainer).size(), 30u);
    Screenshot("found_words_long");
    // Taken before the drag, as the scroll is measured as a change from this position.
    const float top = Found().wordContainer->AnchoredPosition().y;
    // The parent's centre is used because the long content may reach beyond the visible panel.
    const engine::Vector2 middle =
        engine::Harness::CenterOf(Found().wordContainer->Parent()->GetGameObject());
    h->DragThrough({middle, middle + engine::Vector2{0, 400}});
    h->StepSeconds(1);
    // Half of the 400 dragged is enough, which leaves room for the list not following the pointer
    // exactly.
    EXPECT_GT(Found().wordContainer->AnchoredPosition().y, top + 200);
    Screenshot("found_words_scrolled");
}

}  // namespace
}  // namespace Ferlo
