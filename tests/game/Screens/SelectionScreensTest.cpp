/*
 * Starts the real game in a test harness and plays it with taps, back presses and stepped time,
 * then reads back the current screen, the widgets and the controller's progress. A test starts the
 * game first, because the screens, the UI and the controller are reached through that running
 * game, and may then raise the progress before it opens a list. The usual path runs from home to
 * the pack list, a chapter's level list and the puzzle. After a tap the tests step time before
 * they look, as screens, notices and animations change over time.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/Manager/InfoBanner.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/GameUIController.h"
#include "game/UI/LevelPrev.h"
#include "game/UI/PackItemUI.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/UIAnimation.h"
#include "scene/PopupTable.h"
#include "scene/ScreensScene.h"

namespace Ferlo {
namespace {

// The home screen, the pack list and a chapter's level list, driven by taps as a player moves through them.
class SelectionScreensTest : public GameScreensFixture {
  protected:
    // Looked up at the moment of the call and not kept, so a test that starts the game several
    // times gets the instance of the current run.
    ScreensManager& Screens() const { return *ScreensManager::Instance(); }
    GameUIController& UI() const { return *GameUIController::Instance(); }

    // Works only from the home screen, where the levels button can be tapped. The assertion ends
    // this helper alone: on failure the test is marked failed but the caller runs on.
    void OpenPackList() {
        h->Tap(Parts().levelsButton->GetGameObject());
        h->StepSeconds(0.6f);
        ASSERT_EQ(Screens().CurrentScreenId(), "pack");
    }
    // The lock is read first, so it wins over the tick. "playable" is what remains when neither
    // icon is active; the start icon is not consulted.
    static std::string Mark(const ChapterUI& row) {
        if (row.lockIc->ActiveSelf()) {
            return "locked";
        }
        return row.completeIc->ActiveSelf() ? "completed" : "playable";
    }
    // Reads the object's own active flag, not that of its parents, so the answer is what the top
    // bar decided for this one control.
    static bool Shown(const engine::Text* text) { return text->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::Button* button) { return button->GetGameObject().ActiveSelf(); }
    // Whether a banner shows the text where the player can see it.
    bool NoticeShown(const std::string& text) const {
        // Looks through all the banners of the scene, so it does not matter which screen owns the
        // one that answers. The resolved alpha must be above 0.9, so a banner still fading in or
        // already fading out does not count, even though its object is active and its text
        // matches.
        for (const InfoBanner* banner : h->GetScene().FindObjectsOfType<InfoBanner>()) {
            const engine::GameObject& object = banner->GetGameObject();
            if (object.ActiveInHierarchy() && banner->info->GetText() == text &&
                engine::CanvasGroup::Resolve(object).alpha > 0.9f) {
                return true;
            }
        }
        return false;
    }
    // Asks for the animations registered on the tile's object under the tile's own id. One that is
    // playing is enough, and a tile with none registered is not pulsing.
    bool TilePulsing(const LevelPrev& tile) const {
        for (UIAnimation* a : UIAnimation::GetAnimationsById(tile.GetGameObject(), tile.currLevelAnimateId)) {
            if (a->IsPlaying()) {
                return true;
            }
        }
        return false;
    }
};

// Progress moves without the home screen being redrawn by the test helper, so the label is
// refreshed by hand: with 5 levels completed it must offer level 6. The play button then goes
// straight to that puzzle, without the lists in between.
TEST_F(SelectionScreensTest, HomeOffersTheNextLevelAndTheHintPrices) {
    Start();
    EXPECT_EQ(UI().playBtnText->GetText(), "PLAY LEVEL 1");
    EXPECT_EQ(UI().intelligencePointsText->GetText(), "0");
    EXPECT_EQ(UI().coinsSingleHintText->GetText(), "10");
    EXPECT_EQ(UI().coinsMultiHintText->GetText(), "50");
    EXPECT_EQ(UI().coinsTargetHintText->GetText(), "25");

    CompleteLevelsUpTo(5);
    UI().UpdateGameUI();
    EXPECT_EQ(UI().playBtnText->GetText(), "PLAY LEVEL 6");
    h->Tap(UI().playBtn->GetComponent<engine::Button>()->GetGameObject());
    h->StepSeconds(0.5f);
    EXPECT_EQ(Screens().CurrentScreenId(), "game");
    ASSERT_TRUE(Controller().CurrentActiveLevel);
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, 6);
}

TEST_F(SelectionScreensTest, PlayButtonGoesOnceTheLastLevelIsFinished) {
    Start();
    // The last level is taken from the last chapter of the last pack, so the test follows the
    // catalogue whatever its length, as long as its packs, chapters and levels are in playing
    // order.
    const CategoryData& last = Controller().PackInfos().back().categoryDatas.back();
    CompleteLevelsUpTo(last.LevelDatas.back().GameLevelNumber);
    // With no next level to name, the refresh must leave the label's old text alone.
    const std::string before = UI().playBtnText->GetText();
    UI().UpdateGameUI();
    EXPECT_EQ(UI().playBtnText->GetText(), before);
    OpenPackList();
    EXPECT_FALSE(UI().playBtn->ActiveSelf());
}

// Checks both sides of the boundary: with 4 of the first chapter's 5 levels done it is still
// playable and the second stays locked; the fifth level completes it and opens the second, but not
// the third.
TEST_F(SelectionScreensTest, ChapterMarksFollowProgress) {
    struct Case {
        int completed;
        std::vector<std::string> firstMarks;
    };
    // The first chapter holds levels 1 to 5.
    for (const Case& c :
         {Case{0, {"playable", "locked", "locked"}}, Case{4, {"playable", "locked", "locked"}},
          Case{5, {"completed", "playable", "locked"}}}) {
        SCOPED_TRACE(c.completed);
        // A new harness for each case gives the game a fresh scene and data directory, so progress
        // from the case before cannot colour this one.
        h = std::make_unique<engine::Harness>();
        game.reset();
        Start();
        CompleteLevelsUpTo(c.completed);
        OpenPackList();
        const std::vector<ChapterUI*> rows = ChapterRows();
        // Rows are indexed up to 2 below, so the test must stop here if the list made fewer.
        ASSERT_GE(rows.size(), 3u);
        for (size_t i = 0; i < c.firstMarks.size(); ++i) {
            EXPECT_EQ(Mark(*rows[i]), c.firstMarks[i]) << i;
            EXPECT_EQ(rows[i]->UIButton()->Interactable(), c.firstMarks[i] != "locked") << i;
        }
        // The third chapter is locked in all three cases. Its tap must not leave the pack list,
        // but it still has to be answered with a notice.
        h->Tap(rows[2]->GetGameObject());
        h->StepSeconds(0.3f);
        EXPECT_EQ(Screens().CurrentScreenId(), "pack");
        // Flattens the catalogue into the first level number of each chapter, across pack borders.
        // The level that opens the third chapter is the one just before its first: if it began at
        // level 11, the notice would name level 10.
        std::vector<int> firstLevels;
        for (const auto& pack : Controller().PackInfos()) {
            for (const auto& chapter : pack.categoryDatas) {
                firstLevels.push_back(chapter.LevelDatas.front().GameLevelNumber);
            }
        }
        EXPECT_EQ(Controller().noticeBanner->info->GetText(),
                  "This chapter opens when you finish level " + std::to_string(firstLevels.at(2) - 1))
            << "a locked chapter says why";
        EXPECT_EQ(rows[0]->levelsId->GetText(), "Levels 1 - 5");
        EXPECT_EQ(rows[0]->chapterTitle->GetText(),
                  Controller().PackInfos()[0].categoryDatas[0].displayTitle);
        EXPECT_EQ(rows[0]->colorGraphic[0]->Color(), Controller().PackInfos()[0].packColor);
    }
}

// A catalogue may hold a hundred packs: the list keeps rows, from the pools, only for the packs in view.
TEST_F(SelectionScreensTest, PackListKeepsPooledRowsOnlyForThePacksInView) {
    Start();
    OpenPackList();
    h->StepSeconds(1.5f);
    engine::RecyclingList& list =
        *UI().packsListContainer->GetGameObject().GetComponent<engine::RecyclingList>();
    const std::vector<PackData>& packs = Controller().PackInfos();
    ASSERT_EQ(list.ItemCount(), int(packs.size()));
    // Every pack with a row shows its own title and all its chapters; the chapter rows in use are theirs.
    auto packsWithRows = [&] {
        // Walks all the items, of which only those near the view have a row; the others give null.
        // The indexes come out in ascending order, so front and back are the first and last packs
        // with rows. The two totals at the end catch leaks: a row that left the view without going
        // back to its pool would make the counts in use larger than what is shown.
        std::vector<int> shown;
        size_t chapters = 0;
        for (int i = 0; i < list.ItemCount(); ++i) {
            if (engine::RectTransform* row = list.RowOf(i)) {
                const PackItemUI& pack = *row->GetGameObject().GetComponent<PackItemUI>();
                EXPECT_EQ(pack.displayTitle->GetText(), packs[size_t(i)].packTitle);
                EXPECT_EQ(pack.chapterListContent->GetGameObject().Children().size(),
                          packs[size_t(i)].categoryDatas.size());
                chapters += packs[size_t(i)].categoryDatas.size();
                shown.push_back(i);
            }
        }
        EXPECT_EQ(ChapterRows().size(), chapters);
        EXPECT_EQ(UI().packItemUIPool->CountInUse(), int(shown.size()));
        return shown;
    };
    const std::vector<int> atTop = packsWithRows();
    ASSERT_FALSE(atTop.empty());
    EXPECT_EQ(atTop.front(), 0);
    // Fewer rows than packs is the point of the recycling; a catalogue that fits the view whole
    // would fail here.
    EXPECT_LT(atTop.size(), packs.size());

    // Dragged to the end: the last packs have rows, the first ones gave theirs back.
    const engine::RectTransform& viewport = *UI().packsListContainer->Parent();
    // The furthest scroll is the content's height less the viewport's: content 3000 high in a view
    // of 800 is moved by 2200, which brings its lower edge to the bottom of the view.
    UI().packsListContainer->SetAnchoredPosition(
        {0, UI().packsListContainer->SizeDelta().y - viewport.Height()});
    // The position was set directly, so the list needs frames to notice it and hand its rows over.
    h->Step(2);
    const std::vector<int> atEnd = packsWithRows();
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(atEnd.back(), int(packs.size()) - 1);
    EXPECT_GT(atEnd.front(), 0);
    // Opened again, the list starts from the pools it already has.
    const size_t packRowsMade = UI().packItemUIPool->InstantiatedObjects().size();
    // Both counts are taken after the trip to the end, so they cover the rows made at either end
    // of the list. If they are unchanged after reopening, no new row was made.
    const size_t chapterRowsMade = UI().categoryItemUIPool->InstantiatedObjects().size();
    h->PressBack();
    h->StepSeconds(0.6f);
    OpenPackList();
    // Leaving for home drops the scroll position: progress has not moved, so the list opens at the
    // top again, with the same packs as the first time.
    EXPECT_EQ(packsWithRows(), atTop);
    EXPECT_EQ(UI().packItemUIPool->InstantiatedObjects().size(), packRowsMade);
    EXPECT_EQ(UI().categoryItemUIPool->InstantiatedObjects().size(), chapterRowsMade);
}

// The list opens with the player's chapter (the one marked to start) in view near its top, however far
// they are, and a chapter's level list left with the back key returns to the list as the player left it.
TEST_F(SelectionScreensTest, PackListOpensAtThePlayersChapterAndComesBackWhereItWas) {
    // The total number of levels decides which of the cases below the catalogue can hold.
    Start();
    int levels = 0;
    for (const PackData& pack : Controller().PackInfos()) {
        for (const CategoryData& chapter : pack.categoryDatas) {
            levels += int(chapter.LevelDatas.size());
        }
    }
    // The counts only rise, since one game plays them all and its progress builds up. A count that
    // reaches the total is skipped because no chapter would be left to start: with 600 levels, 0,
    // 255 and 520 run and 1000 does not.
    for (int completed : {0, 255, 520, 1000}) {
        if (completed >= levels) {
            continue;
        }
        SCOPED_TRACE(completed);
        CompleteLevelsUpTo(completed);
        OpenPackList();
        h->StepSeconds(1.5f);
        const engine::RectTransform& view = *UI().packsListContainer->Parent();
        // The centre plus half the height is the upper edge, as y grows upwards here. The row's
        // top is worked out the same way, so the two can be compared.
        const float viewTop = engine::Harness::CenterOf(view.GetGameObject()).y + view.Height() / 2;
        // Only packs near the view have rows, so a list opened at the wrong place may hold no row
        // with the start icon; the pointer then stays null and the assertion stops before it is
        // used.
        ChapterUI* current = nullptr;
        for (ChapterUI* row : ChapterRows()) {
            if (row->startIc->ActiveSelf()) {
                current = row;
            }
        }
        ASSERT_NE(current, nullptr) << "the player's chapter has no row in view";
        const float rowTop =
            engine::Harness::CenterOf(current->GetGameObject()).y + current->Transform().Height() / 2;
        // The row's top may lie from one unit above the view's top, for rounding, to a third of
        // the view's height below it. With a view 900 high whose top is at 1000, that is 700 to
        // 1001.
        EXPECT_LE(rowTop, viewTop + 1) << "above the view";
        EXPECT_GE(rowTop, viewTop - view.Height() / 3) << "far down the view";

        // Noted before the tap, because coming back from the level list must restore this very
        // offset and not work out an opening position anew.
        const float y = UI().packsListContainer->LocalPosition().y;
        h->Tap(current->GetGameObject());
        h->StepSeconds(0.6f);
        ASSERT_EQ(Screens().CurrentScreenId(), "level");
        h->PressBack();
        h->StepSeconds(1.5f);
        ASSERT_EQ(Screens().CurrentScreenId(), "pack");
        EXPECT_NEAR(UI().packsListContainer->LocalPosition().y, y, 1);
        // Goes home, where the next round needs to be for its levels button.
        h->PressBack();
        h->StepSeconds(0.6f);
    }
}

// With 2 of 5 levels completed, the chapter shows all three kinds of tile at once: 1 and 2 ticked,
// 3 next and pulsing, 4 and 5 locked.
TEST_F(SelectionScreensTest, LevelListMarksTheNextLevelAndLocksTheRest) {
    Start();
    CompleteLevelsUpTo(2);
    OpenPackList();
    h->Tap(ChapterRows()[0]->GetGameObject());
    h->StepSeconds(0.6f);
    ASSERT_EQ(Screens().CurrentScreenId(), "level");
    EXPECT_EQ(UI().topBarPackageText->GetText(), Controller().PackInfos()[0].packTitle);
    const std::vector<LevelPrev*> tiles = LevelTiles();
    ASSERT_EQ(tiles.size(), 5u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        // The tile's index plus one is its level number only because this is the first chapter,
        // which starts at level 1.
        const int number = int(i) + 1;
        EXPECT_EQ(tiles[i]->titleText->GetText(), "LEVEL " + std::to_string(number));
        EXPECT_EQ(tiles[i]->lockFlag->ActiveSelf(), number > 3);
        EXPECT_EQ(tiles[i]->completeFlag->ActiveSelf(), number <= 2) << "completed tiles carry a tick";
        EXPECT_EQ(tiles[i]->levelPrevText->GetGameObject().ActiveSelf(), number <= 3);
        EXPECT_EQ(tiles[i]->UIButton()->Interactable(), number <= 3);
        EXPECT_EQ(TilePulsing(*tiles[i]), number == 3);
        // The pulsing tile is left out, as its scale may be anywhere in its animation. The others
        // must rest at exactly 1.
        if (number != 3) {
            EXPECT_FLOAT_EQ(tiles[i]->Transform().LocalScale().x, 1);
        }
    }
    EXPECT_EQ(tiles[0]->levelPrevText->GetText(), "WON");

    // The notice names the level just before the tapped one, 4 for tile 5, and not the player's
    // own next level, which is 3.
    h->Tap(tiles[4]->GetGameObject());
    h->StepSeconds(0.5f);
    EXPECT_EQ(Screens().CurrentScreenId(), "level");
    EXPECT_EQ(Controller().noticeBanner->info->GetText(), "Level 5 opens when you finish level 4")
        << "a locked tile says why";
    h->Tap(tiles[2]->GetGameObject());
    h->StepSeconds(0.5f);
    EXPECT_EQ(Screens().CurrentScreenId(), "game");
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, 3);
    // The stack holds the screens passed through, oldest first, without the current one.
    EXPECT_EQ(Screens().backStack, (std::vector<std::string>{"main", "pack", "level"}));
    // Back from the puzzle goes home, not to the level list.
    h->PressBack();
    // The level list is on top of the stack, yet back from the puzzle skips it and the pack list
    // and leaves the stack empty.
    EXPECT_EQ(Screens().CurrentScreenId(), "main");
    EXPECT_TRUE(Screens().backStack.empty());
}

TEST_F(SelectionScreensTest, TopBarShowsWhatEachScreenNeeds) {
    Start();
    // The dictionary button takes part as it will once the dictionary exists.
    UI().topBarNoteBtn = &Parts().noteButton->GetGameObject();
    // Gathers the five flags into one value, so a single comparison checks the whole bar and also
    // catches a control that should have gone. The braces below fill the fields in this order:
    // note, back, level, pack, chapter.
    struct Visible {
        bool note, back, level, pack, chapter;
        bool operator==(const Visible&) const = default;
    };
    const auto shown = [this] {
        const scene::Screens& p = Parts();
        return Visible{Shown(p.noteButton), Shown(p.backButton), Shown(UI().topBarLevelInfoText.Get()),
                       Shown(UI().topBarPackageText.Get()), Shown(UI().topBarChapterText.Get())};
    };
    EXPECT_EQ(shown(), (Visible{false, false, false, false, false}));
    OpenPackList();
    EXPECT_EQ(shown(), (Visible{false, true, false, false, false}));
    h->Tap(ChapterRows()[0]->GetGameObject());
    h->StepSeconds(0.6f);
    EXPECT_EQ(shown(), (Visible{false, true, false, true, true}));
    EXPECT_EQ(UI().topBarChapterText->GetText(), Controller().PackInfos()[0].categoryDatas[0].displayTitle);
    h->Tap(LevelTiles()[0]->GetGameObject());
    h->StepSeconds(0.6f);
    EXPECT_EQ(shown(), (Visible{true, true, true, false, false}));
    EXPECT_EQ(UI().topBarLevelInfoText->GetText(), "LEVEL 1");
    // The level list, reached again, leaves the dictionary button as the puzzle left it.
    Screens().ShowScreen("level");
    // On the first visit the note button was hidden here. Now it is shown, because this screen
    // does not set it and the puzzle had turned it on.
    EXPECT_EQ(shown(), (Visible{true, true, false, true, true}));
    // The level list was opened on top of the puzzle this time, so one step back is the puzzle,
    // and the next goes home.
    h->Tap(Parts().backButton->GetGameObject());
    h->StepSeconds(0.6f);
    EXPECT_EQ(Screens().CurrentScreenId(), "game");
    h->Tap(Parts().backButton->GetGameObject());
    h->StepSeconds(0.6f);
    EXPECT_EQ(Screens().CurrentScreenId(), "main");
    EXPECT_EQ(shown(), (Visible{false, false, false, false, false}));
}

// The dictionary, settings and found-words buttons are in sight exactly when the popup they open exists, and
// the extra-word button takes taps only then (it stays, counting). Played once with every popup of the game
// and once with only those that no control opens.
TEST_F(SelectionScreensTest, ControlsAreShownExactlyWhenTheirPopupExists) {
    std::vector<scene::PopupRow> withoutLists;
    for (const scene::PopupRow& row : scene::PopupRows()) {
        // As a std::string, the id is compared by its text and not by its address.
        const std::string id = row.id;
        if (id != PopupIds::Dictionary && id != PopupIds::Settings && id != PopupIds::FoundWords &&
            id != PopupIds::ExtraWords) {
            withoutLists.push_back(row);
        }
    }
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "every popup" : "no list, dictionary or settings");
        // The first pass uses the harness the fixture made; the end of a pass drops it, so the
        // second pass has to make its own.
        if (!h) {
            h = std::make_unique<engine::Harness>();
        }
        // Not a new player, whose extra-word button waits for the first extra word.
        PassGuides();
        scene::GameSceneSettings settings{ShippedContent()};
        if (!all) {
            settings.popups = withoutLists;
        }
        Start(settings);
        // Captures from here on, after the start, so the check below covers only what entering the
        // puzzle and tapping the button log.
        engine::LogCapture log;
        h->Tap(Parts().playButton->GetGameObject());
        h->StepSeconds(0.6f);
        ASSERT_EQ(Screens().CurrentScreenId(), "game");
        const std::pair<const engine::Button*, const char*> controls[] = {
            {Parts().noteButton, PopupIds::Dictionary},
            {Parts().settingsButton, PopupIds::Settings},
            {game->Game().foundWordsButton, PopupIds::FoundWords}};
        for (const auto& [button, popupId] : controls) {
            EXPECT_EQ(button->GetGameObject().ActiveInHierarchy(), all) << button->GetGameObject().Name();
            EXPECT_EQ(PopsManager::Instance()->GetPopById(popupId) != nullptr, all) << popupId;
        }
        // This button stays in sight in both passes. Without its popup the tap must do nothing at
        // all: no popup opens, and no failed lookup is logged.
        engine::Button& extra = *game->Game().wheel.extraWordButton;
        EXPECT_TRUE(extra.GetGameObject().ActiveInHierarchy());
        h->Tap(extra.GetGameObject());
        h->StepSeconds(0.6f);
        EXPECT_EQ(PopsManager::Instance()->activePopups.empty(), !all);
        EXPECT_FALSE(log.Contains("does not exist"));
        // The scene is shut down while the game and the harness still exist; the harness goes
        // last, since the scene is reached through it.
        h->GetScene().Shutdown();
        game.reset();
        h.reset();
    }
}

TEST_F(SelectionScreensTest, TargetedHintIndicatorFollowsTheFlag) {
    Start();
    const engine::Color idle = UI().hintChooseIcon->Color();
    EXPECT_FALSE(UI().hintChooseOverlay->ActiveSelf());
    // Armed, the icon takes another colour and the banner asking for a cell shows; disarmed, both go back
    // to exactly how they looked.
    auto apart = [](engine::Color a, engine::Color b) {
        // The largest difference over red, green and blue, with alpha left out: (1, 1, 1) against
        // (0.5, 0.9, 1) gives 0.5.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    // Arming a second time shows that the way back to idle did not use the indicator up. The idle
    // colour is compared exactly, so a round trip may not drift.
    for (bool armed : {true, false, true}) {
        Controller().PlayerTargetHintFlag = armed;
        UI().UpdatePlayerTargetHint();
        if (armed) {
            EXPECT_GT(apart(UI().hintChooseIcon->Color(), idle), 0.2f);
        } else {
            EXPECT_EQ(UI().hintChooseIcon->Color(), idle);
        }
        EXPECT_EQ(UI().hintChooseOverlay->ActiveSelf(), armed);
    }
}

// A level whose file cannot be read: whichever screen the player asked from, the notice shows there and the
// player stays; nothing of the progress changes.
TEST_F(SelectionScreensTest, ABrokenLevelIsAnnouncedOnTheScreenThePlayerIsOn) {
    engine::TempDirectory content("lw-broken-content");
    // Works on a copy, so the shipped content keeps its good file for the other tests.
    std::filesystem::copy(ShippedContent(), content.Path(), std::filesystem::copy_options::recursive);
    const auto file = content.Path() / "LevelFiles_Grid" / "Sunrise" / "First Steps" / "level1.json";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // The JSON breaks off after a key, so the file exists but cannot be parsed. The temporary
    // stream closes at the end of the statement, so the text is on disk before the game starts.
    std::ofstream(file) << "{\"id\": 1, \"letters\": ";
    Start(content.Path());
    const int coins = Controller().Coins;
    struct Ask {
        const char* screen;
        std::function<void()> tap;
    };
    // The taps are stored as functions and run later: the level tiles can only be looked up once
    // the level list is open, which happens inside the loop. The home case comes first and leaves
    // the player at home, where opening the pack list begins.
    for (const Ask& ask : {Ask{"main", [&] { h->Tap(Parts().playButton->GetGameObject()); }},
                           Ask{"level", [&] { h->Tap(LevelTiles()[0]->GetGameObject()); }}}) {
        SCOPED_TRACE(ask.screen);
        if (std::string(ask.screen) == "level") {
            OpenPackList();
            h->Tap(ChapterRows()[0]->GetGameObject());
            h->StepSeconds(0.6f);
        }
        ASSERT_EQ(Screens().CurrentScreenId(), ask.screen);
        ask.tap();
        h->StepSeconds(0.5f);
        EXPECT_TRUE(NoticeShown("This level could not be opened"));
        EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, "First Steps/level1"));
        // Long enough for the notice to go away by itself, with the player still on the same
        // screen.
        h->StepSeconds(2);
        EXPECT_EQ(Screens().CurrentScreenId(), ask.screen);
        EXPECT_FALSE(NoticeShown("This level could not be opened"));
        EXPECT_FALSE(Controller().CurrentActiveLevel);
        EXPECT_EQ(Controller().LastCompletedLevelNumber, 0);
        EXPECT_EQ(Controller().Coins, coins);
    }
}

TEST_F(SelectionScreensTest, AnEmptyChapterSaysSoAndStaysPlayable) {
    Start();
    OpenPackList();
    // The third chapter is locked for a new player, so the row has to change its mark when it is
    // set up again with a chapter that holds no levels.
    ChapterUI& row = *ChapterRows()[2];
    CategoryData empty;
    empty.displayTitle = "Nothing Yet";
    row.SetupChapter(Controller().PackInfos()[0], empty);
    EXPECT_EQ(row.levelsId->GetText(), "THERE ARE NO LEVELS IN THIS CATEGORY!");
    EXPECT_EQ(Mark(row), "playable");
    EXPECT_TRUE(row.UIButton()->Interactable());
}

TEST_F(SelectionScreensTest, ARowWithoutAHandlerOnlyLogs) {
    Start();
    OpenPackList();
    // The first row is playable, so the tap gets as far as the handler. With none set, it must end
    // in a logged error and leave the screen as it was.
    ChapterUI& row = *ChapterRows()[0];
    row.OnListItemClicked = nullptr;
    h->Tap(row.GetGameObject());
    h->StepSeconds(0.5f);
    EXPECT_EQ(Screens().CurrentScreenId(), "pack");
    EXPECT_TRUE(
        h->Logs().Contains(engine::LogLevel::Error,
                           "[ClickableListItem] OnListItemClicked has not been set on object ChapterRow"));
}

}  // namespace
}  // namespace Ferlo
