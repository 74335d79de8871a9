// The game gives away nothing the hints sell, charges what its buttons say, and its buttons keep sounding.
#include <algorithm>
#include <string>
#include <vector>

#include "PlayerFlowFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LettersCircle.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "game/Popup/PopupIds.h"
#include "game/Sound/SoundsManager.h"
#include "game/UI/LetterBox.h"
#include "scene/SoundScene.h"

namespace e2e {
namespace {

using Ferlo::PopupIds;

class FairPlayTest : public PlayerFlowFixture {
  protected:
    // Level 2 (letters E, T, A; targets EAT, ATE, TEA; ETA an extra word), the word list loaded.
    void SetUp() override {
        StartWithProgress(1);
        WaitForWordList();
        Play();
    }
    std::string Definitions() {
        auto& dictionary = dynamic_cast<Ferlo::DictionaryPop&>(Pop(PopupIds::Dictionary));
        TapAndSettle(game->ScreenParts().noteButton->GetGameObject());
        EXPECT_TRUE(dictionary.IsShowing());
        StepUntil([&] { return !dictionary.loading->GetGameObject().ActiveSelf(); }, 5);
        std::string text = dictionary.definition->GetText();
        h->PressBack();
        h->StepSeconds(0.6f);
        return text;
    }
    static bool Explains(const std::string& text, const char* word) {
        return text.find(Ferlo::DictionaryPop::WordHeader(word)) != std::string::npos;
    }
    std::vector<std::string> FoundList() {
        TapAndSettle(game->Game().foundWordsButton->GetGameObject());
        auto& found = dynamic_cast<Ferlo::FoundWordsNotePop&>(Pop(PopupIds::FoundWords));
        EXPECT_TRUE(found.IsShowing());
        std::vector<std::string> words;
        for (const auto& child : found.wordContainer->GetGameObject().Children()) {
            if (child->ActiveSelf()) {
                words.push_back(child->GetComponentInChildren<engine::Text>()->GetText());
            }
        }
        h->PressBack();
        h->StepSeconds(0.6f);
        return words;
    }
    // Coin cells still to pay: revealing one pays its coins.
    int CoinCells() {
        int coins = 0;
        for (const auto& row : Controller().wordBoardGrid->wordBoardCells) {
            for (const Ferlo::GridBlock* cell : row) {
                coins += cell && cell->CoinToCollect() ? 1 : 0;
            }
        }
        return coins;
    }
    bool ClickSounded() {
        const auto& playing = Ferlo::SoundsManager::Instance()->PlayingAudioSources();
        return std::any_of(playing.begin(), playing.end(),
                           [](const auto& sound) { return sound.soundData.id == scene::ButtonClickSound; });
    }
};

TEST_F(FairPlayTest, TheDictionaryExplainsOnlyWordsFound) {
    const std::string none = Definitions();
    EXPECT_EQ(none, Ferlo::DictionaryPop::NothingFoundText);
    Form("ATE");
    h->StepSeconds(0.5f);
    const std::string one = Definitions();
    EXPECT_TRUE(Explains(one, "ate")) << one;
    EXPECT_FALSE(Explains(one, "eat")) << "an answer not found yet was given away";
    EXPECT_FALSE(Explains(one, "tea")) << "an answer not found yet was given away";
}

TEST_F(FairPlayTest, FoundWordsListsTargetsAndLeavesExtrasToTheirOwnList) {
    Form("ETA");
    h->StepSeconds(0.5f);
    ASSERT_EQ(Controller().CurrentActiveLevel->levelSaveData->extraFoundWords,
              std::vector<std::string>{"ETA"});
    EXPECT_EQ(FoundList(), std::vector<std::string>{});
    Form("ATE");
    h->StepSeconds(0.5f);
    EXPECT_EQ(FoundList(), std::vector<std::string>{"ATE"});
}

// Each use, down to the last hidden letters: the price on the button is what leaves the balance.
TEST_F(FairPlayTest, TheMultipleHintChargesThePriceItsButtonShows) {
    const scene::HintButton& multiple = game->Game().hints[scene::GameScreen::Multiple];
    std::vector<int> prices;
    int coinCells = CoinCells();
    for (int use = 0; use < 5 && Controller().CurrentActiveLevel->levelSaveData->foundWords.size() < 3;
         ++use) {
        const int shown = std::stoi(multiple.price->GetText());
        const int before = Controller().Coins;
        h->Tap(multiple.button->GetGameObject());
        h->StepSeconds(1.5f);
        // A revealed coin cell pays its coins as the letter lands.
        const int coinsPaid = 10 * (coinCells - CoinCells());
        coinCells = CoinCells();
        EXPECT_EQ(before - Controller().Coins + coinsPaid, shown) << "use " << use;
        prices.push_back(shown);
    }
    ASSERT_GE(prices.size(), 2u);
    EXPECT_LT(prices.back(), prices.front()) << "the last letters cost less than a full use";
}

TEST_F(FairPlayTest, ARefusedShuffleSilencesNoLaterClick) {
    // A second shuffle click while the first one holds the wheel is refused.
    h->Tap(game->Game().wheel.shuffleButton->GetGameObject());
    h->Step(8);
    h->Tap(game->Game().wheel.shuffleButton->GetGameObject());
    h->StepSeconds(1);
    // So is Space while a finger is on the wheel; no shuffle follows this one.
    const auto& letters = Wheel().letterUIs;
    h->Press(letters[0]->GetGameObject());
    h->Drag(letters[1]->GetGameObject());
    h->Step(2);
    h->PressKey(engine::Input::Key::Space);
    h->StepSeconds(0.2f);
    h->Release();
    h->StepSeconds(0.5f);

    h->Tap(game->Game().foundWordsButton->GetGameObject());
    h->Step(2);
    EXPECT_TRUE(ClickSounded()) << "button clicks went silent";
}

}  // namespace
}  // namespace e2e
