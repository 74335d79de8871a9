/*
 * Plays levels to their end and checks what completing one sets off: points, coins, the complete
 * popup's input, the way on to the next level, ads, the rating popup and the streak. Typically a
 * test writes a catalogue, starts the game, sets progress on the controller, begins a level and
 * swipes its words. The popup opens only after a delay, so time is stepped before its recorded
 * input is read or it is closed. Progress is set before Begin, because a level's coins are laid
 * out by it at that moment.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameplayFixture.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/Grid.h"
#include "game/Manager/InfoBanner.h"
#include "game/Save/SaveDataManager.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/LinkSettings.h"

namespace Ferlo {
namespace {

using Kind = scene::GameScreen::HintKind;

// A five-letter list level; its extra words are ART, TAR and STAR.
TestLevel FiveLetters(std::string id = {}) {
    // Zero rows and columns make it a list level; an empty id lets WriteContent use the level's
    // number. The extra words count because they are in the fixture's word list but not in the
    // level.
    return {"STARE", {{"RAT"}, {"TEAR"}}, 0, 0, std::move(id)};
}

// One word of four letters with coins on letters 0 and 2.
TestLevel CoinLevel() {
    // SEAT fills row 0 and EAT runs down column 1 from its E, so the two share cell (0, 1). The
    // coins lie on (0, 0) and (0, 2), off the crossing, so only SEAT can collect them.
    return {"SEAT", {{"SEAT", false, 0, 0, {0, 2}}, {"EAT", true, 0, 1}}, 3, 4};
}

std::vector<TestLevel> Repeat(const TestLevel& level, int count) {
    return std::vector<TestLevel>(size_t(count), level);
}

class Completion : public GameplayFixture {
  protected:
    // Pack A: chapter "One" (levels 1-3, award 2), chapter "Two" (levels 4-7, award 5, level 7 has five
    // letters); pack B: chapter "Three" (levels 8 and 9).
    void StartSevenLevels() {
        WriteContent({{"A",
                       {{"One", 2, Repeat(CoinLevel(), 3)},
                        {"Two", 5, {CoinLevel(), CoinLevel(), CoinLevel(), FiveLetters()}}}},
                      {"B", {{"Three", 1, Repeat(CoinLevel(), 2)}}}});
        Start();
    }

    void FinishFiveLetters() {
        Swipe("RAT");
        Swipe("TEAR");
    }

    // Openings add up over a run, so this works only for the first completion after a start; for
    // later ones a test has to step the time itself.
    std::vector<std::any> CompletePopupInput() {
        StepSeconds(1.1f);
        const auto& openings = Popup("level_complete").openings;
        if (openings.size() != 1) {
            // gtest's ASSERT macros need a function returning void, so this adds a failure and
            // returns an empty vector, which the callers' check for 12 entries also rejects.
            ADD_FAILURE() << "level_complete opened " << openings.size() << " times";
            return {};
        }
        return openings.front();
    }

    // Takes the eight ints at entries 2 to 9. at() and any_cast throw on a short list or another
    // type, so callers assert the size of 12 first.
    static std::vector<int> Ints(const std::vector<std::any>& data) {
        std::vector<int> out;
        for (size_t i = 2; i <= 9; ++i) {
            out.push_back(std::any_cast<int>(data.at(i)));
        }
        return out;
    }

    // out is the player's choice, such as play_next or back; when it is empty the popup is closed
    // without any data.
    void ClosePopup(bool cancelled, std::vector<std::any> out) {
        RecordingPopup& popup = Popup("level_complete");
        if (out.empty()) {
            popup.Hide(cancelled);
        } else {
            popup.Hide(cancelled, out);
        }
        h().Step();
    }
};

// Award 5 brings 50 coins and each of the three extra words 10, so 100 goes to 150 and then to
// 180. The popup gets these steps in order: 40 points and 15 more, award 5, coins 100 to 150, 3
// extra words, coins 150 to 180.
TEST_F(Completion, FirstCompletionOfAChaptersLastLevelPaysPointsBonusAndExtraWords) {
    StartSevenLevels();
    Controller().LastCompletedLevelNumber = 6;
    Controller().Coins = 100;
    Controller().GamePoints = 40;
    Begin(7);
    for (const char* extra : {"ART", "TAR", "STAR"}) {
        Swipe(extra);
    }
    FinishFiveLetters();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 7);
    EXPECT_EQ(Controller().GamePoints, 55);
    EXPECT_EQ(Controller().Coins, 180);
    EXPECT_EQ(Controller().GetLevelSavedData("7"), nullptr) << "a completed level keeps no saved state";

    std::vector<std::any> data = CompletePopupInput();
    ASSERT_EQ(data.size(), 12u);
    EXPECT_EQ(std::any_cast<CurrentLevel>(data[0]).levelData->Id(), "7");
    EXPECT_FALSE(std::any_cast<bool>(data[1]));
    EXPECT_EQ(Ints(data), (std::vector<int>{40, 15, 5, 100, 150, 3, 150, 180}));
    EXPECT_FALSE(std::any_cast<bool>(data[10]));
    EXPECT_EQ(std::any_cast<int>(data[11]), 8);
}

// With progress at 8, level 7 has been completed before: neither the extra word ART nor the
// chapter's award pays. Progress stays at 8, so the next level is 9, not 8.
TEST_F(Completion, ReplayPaysNothing) {
    StartSevenLevels();
    Controller().LastCompletedLevelNumber = 8;
    Controller().Coins = 100;
    Begin(7);
    Swipe("ART");
    FinishFiveLetters();
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 8);
    EXPECT_EQ(Controller().Coins, 100);
    std::vector<std::any> data = CompletePopupInput();
    ASSERT_EQ(data.size(), 12u);
    EXPECT_TRUE(std::any_cast<bool>(data[1]));
    EXPECT_EQ(Ints(data), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::any_cast<int>(data[11]), 9) << "a replay leads on to the player's own next level";
}

TEST_F(Completion, CoinCellsPayAsTheirLettersLandAndOnlyOnce) {
    StartSevenLevels();
    Begin(1);
    Swipe("SEAT");
    EXPECT_EQ(Controller().Coins, 500);
    h().StepSeconds(0.27f);
    EXPECT_EQ(Controller().Coins, 510) << "letter 0 has landed";
    h().StepSeconds(0.17f);
    EXPECT_EQ(Controller().Coins, 520) << "letter 2 has landed";
    StepSeconds(0.5f);
    EXPECT_EQ(Controller().Coins, 520);
    EXPECT_FALSE(Cell(0, 0)->coinObj->ActiveSelf());
    EXPECT_FALSE(Cell(0, 2)->coinObj->ActiveSelf());
}

// Begin compares the level's number with the progress: at progress 1, level 1 gets no coins and
// level 2 gets both.
TEST_F(Completion, ALevelUpToTheProgressNumberLaysOutNoCoins) {
    StartSevenLevels();
    Controller().LastCompletedLevelNumber = 1;
    Begin(1);
    EXPECT_FALSE(Cell(0, 0)->HasCoin) << "replayed: its coins were paid the first time";
    EXPECT_FALSE(Cell(0, 2)->HasCoin);
    Begin(2);
    EXPECT_TRUE(Cell(0, 0)->HasCoin);
    EXPECT_TRUE(Cell(0, 2)->HasCoin);
}

// The targeted hint costs 25 and its cell's coin brings 10, so 500 becomes 485. The word then pays
// only for (0, 0), ending at 495.
TEST_F(Completion, CoinOfAHintedCellIsNotPaidAgainByTheWord) {
    StartSevenLevels();
    Begin(1);
    TapHint(Kind::Targeted);
    TapCell(0, 2);
    StepSeconds(0.8f);
    const int afterHint = Controller().Coins;
    EXPECT_EQ(afterHint, 500 - 25 + 10) << "the hint pays the coin on its cell";
    Swipe("SEAT");
    StepSeconds(1);
    EXPECT_EQ(Controller().Coins, afterHint + 10) << "only letter 0's coin is left to pay";
}

TEST_F(Completion, LetterFlightsCutShortByANewLevelStillPayTheirCoins) {
    StartSevenLevels();
    Begin(1);
    Swipe("SEAT");
    // Beginning a level while letters are in the air must settle both coins at once and remove the
    // flights, or a later landing could pay again.
    Begin(2);
    EXPECT_EQ(Controller().Coins, 520);
    StepSeconds(1);
    EXPECT_EQ(Controller().Coins, 520);
    EXPECT_TRUE(FlyingLetters().empty());
}

// The word is saved as found the moment it is accepted; the coins on its cells are paid as its letters land.
// A save written while they fly must not keep the one without the other.
// Whenever the save is written (at pause, at quit, or during play after a coin change), it holds the coins
// that letters still in the air will collect: their word is in it already.
TEST_F(Completion, CoinsOfLettersStillFlyingAreInEverySave) {
    struct Case {
        const char* name;
        void (*write)(engine::Scene&);
    };
    for (const Case& c : {Case{"pause", [](engine::Scene& s) { s.SetApplicationPaused(true); }},
                          Case{"quit", [](engine::Scene& s) { s.Shutdown(); }},
                          Case{"during play", [](engine::Scene&) { SaveDataManager::SaveAtOnce(); }}}) {
        SCOPED_TRACE(c.name);
        // The rounds share one data directory, so the save of the round before has to go for this
        // one to start from 500 coins.
        std::filesystem::remove(DataDirectory() / "save.json");
        StartSevenLevels();
        Begin(1);
        Swipe("SEAT");
        ASSERT_FALSE(FlyingLetters().empty());
        c.write(h().GetScene());
        std::ifstream in(DataDirectory() / "save.json");
        const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["game"]["coins"], 520);
        Restart();
        EXPECT_EQ(Controller().Coins, 520);
        h().GetScene().Shutdown();
    }
}

TEST_F(Completion, PlayNextStartsTheNextLevelAndCancelStaysOnTheFinishedBoard) {
    StartSevenLevels();
    Begin(1);
    Swipe("SEAT");
    Swipe("EAT");
    ASSERT_EQ(CompletePopupInput().size(), 12u);
    ClosePopup(false, {std::string("play_next")});
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->Id(), "2");

    h().GetScene().FindObjectOfType<ScreensManager>()->ShowScreen("game");
    h().StepSeconds(1);
    Swipe("SEAT");
    Swipe("EAT");
    // This is the popup's second opening in the run, so CompletePopupInput, which accepts only
    // one, cannot be used.
    StepSeconds(1.1f);
    ClosePopup(true, {});
    StepSeconds(1);
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->Id(), "2");
}

TEST_F(Completion, PlayNextAfterTheLastLevelOfTheCatalogueGoesHome) {
    WriteContent({{"A", {{"One", 2, {CoinLevel(), FiveLetters()}}}}});
    Start();
    h().GetScene().FindObjectOfType<ScreensManager>()->ShowScreen("game");
    Begin(2);
    FinishFiveLetters();
    StepSeconds(1.1f);
    ClosePopup(false, {std::string("play_next")});
    StepSeconds(1);
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->Id(), "2") << "no level past the end was started";
}

// The id 6200 sends the player home, not the place in the catalogue: a third level follows and is
// not begun.
TEST_F(Completion, PlayNextFromTheLastPlannedLevelGoesHome) {
    WriteContent({{"A", {{"One", 2, {CoinLevel(), FiveLetters("6200"), CoinLevel()}}}}});
    Start();
    h().GetScene().FindObjectOfType<ScreensManager>()->ShowScreen("game");
    Begin(2);
    FinishFiveLetters();
    StepSeconds(1.1f);
    ClosePopup(false, {std::string("play_next")});
    StepSeconds(1);
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->Id(), "6200");
}

TEST_F(Completion, InterstitialsAreCountedEverySecondLevelAfterLevelSixteen) {
    WriteContent({{"A", {{"One", 2, Repeat(FiveLetters(), 21)}}}});
    Start();
    Controller().LastCompletedLevelNumber = 20;
    std::vector<int> counts;
    // Level 17 makes the count 3. Level 18 makes it 4, which is even, so an ad is asked for and
    // the count goes back to 2; 19 gives 3 again and 20 the second ad.
    for (int level = 15; level <= 20; ++level) {
        Begin(level);
        Controller().StartPlayNextLevel(*Controller().CurrentActiveLevel);
        counts.push_back(Controller().NumLevelsTillAdShows);
    }
    // Up to level 16 the counter only grows; from 17 on each even count shows an ad and resets it to 2.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 2, 3, 2}));
    int asked = 0;
    for (const engine::LogMessage& m : h().Logs().Messages()) {
        asked += m.text == "Showing interstitial ad." || m.text == "Interstitial ad is not ready yet.";
    }
    EXPECT_EQ(asked, 2) << "after levels 18 and 20";
}

// The popup needs a rating page, level 64 and hasRate not set to 1, and the rounds change one of
// these at a time. Level 64 is replayed in the later rounds, so a replay can ask too. Openings add
// up, so a count staying at 1 means no new one.
TEST_F(Completion, RatingIsAskedAfterLevelSixtyFourOnlyWithARatingPageSet) {
    WriteContent({{"A", {{"One", 2, Repeat(FiveLetters(), 65)}}}});
    Start();
    Controller().LastCompletedLevelNumber = 63;
    Begin(64);
    FinishFiveLetters();
    StepSeconds(1.1f);
    EXPECT_EQ(Popup("RateUs").openings.size(), 0u) << "no rating page, no rating asked for";
    ClosePopup(false, {std::string("back")});

    h().GetScene().Service<LinkSettings>().rate = "https://example.org/rate";
    Begin(64);
    FinishFiveLetters();
    StepSeconds(1.1f);
    EXPECT_EQ(Popup("RateUs").openings.size(), 1u);
    Popup("RateUs").Hide(true);
    ClosePopup(false, {std::string("back")});
    Begin(65);
    FinishFiveLetters();
    StepSeconds(1.1f);
    EXPECT_EQ(Popup("level_complete").openings.size(), 3u);
    EXPECT_EQ(Popup("RateUs").openings.size(), 1u);
    ClosePopup(false, {std::string("back")});

    h().GetScene().Service<engine::Preferences>().SetInt("hasRate", 1);
    Begin(64);
    FinishFiveLetters();
    StepSeconds(1.1f);
    EXPECT_EQ(Popup("RateUs").openings.size(), 1u) << "a player who rated is not asked again";
}

TEST_F(Completion, StreakIsClearedWhenTheCompletePopupOpens) {
    StartSevenLevels();
    Begin(1);
    Swipe("SEAT");
    Swipe("EAT");
    EXPECT_EQ(Controller().findingWordsCount, 2);
    StepSeconds(1.1f);
    EXPECT_EQ(Controller().findingWordsCount, 0);
    EXPECT_FALSE(Controller().lianXuFindingPartical->GetGameObject().ActiveSelf());
}

TEST_F(Completion, BrokenLevelFileLeavesTheGameScreenAndKeepsProgress) {
    StartSevenLevels();
    Begin(1);
    Swipe("EAT");
    // The file goes after the game has started and the failure still shows, because it is read
    // when the level begins.
    std::filesystem::remove(content.Path() / "LevelFiles_Grid" / "A" / "One" / "level2.json");
    ScreensManager& screens = *h().GetScene().FindObjectOfType<ScreensManager>();
    screens.ShowScreen("game");
    h().StepSeconds(1);
    // A level that cannot be read leaves the current one alone: level 1 stays active with its
    // found word, and no state is created for level 2.
    EXPECT_FALSE(Controller().BeginLevel(2));
    screens.ShowScreen("game");  // as the level list does right after asking for the level
    EXPECT_TRUE(h().Logs().Contains(engine::LogLevel::Error, "LevelFiles_Grid/A/One/level2"));
    h().StepSeconds(0.5f);
    EXPECT_EQ(CurrentScreen(), "game") << "the notice shows first";
    EXPECT_TRUE(Controller().infoBanner->GetGameObject().ActiveSelf());
    EXPECT_EQ(Controller().infoBanner->info->GetText(), "This level could not be opened");
    h().StepSeconds(2);
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->Id(), "1");
    EXPECT_EQ(State().foundWords, (std::vector<std::string>{"EAT"}));
    EXPECT_EQ(Controller().GetLevelSavedData("2"), nullptr);
}

}  // namespace
}  // namespace Ferlo
