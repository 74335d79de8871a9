#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "LayoutAudit.h"
#include "engine/ui/Button.h"
#include "game/Admob/AdmobManager.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/WordBoardList.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/Popup.h"
#include "game/Popup/PopupIds.h"
#include "game/Theme/ThemeManager.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScreenLayout.h"

namespace e2e {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Ferlo::PopupIds;

struct WindowSize {
    int width;
    int height;
};

std::string Name(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

const WindowSize Sizes[] = {{320, 480}, {540, 960}, {720, 1280}, {960, 540}, {1280, 720}, {1920, 1080}};

// The level with the largest grid of the catalogue (10 x 10): the hardest board to keep legible.
constexpr int TallestBoardLevel = 1005;
// A list level of nine words in two columns.
constexpr int LongestListLevel = 446;
// The smallest a letter cell may be on screen, in pixels: below that its letter cannot be read at arm's
// length.
constexpr float MinCellPixels = 20;

class WindowSizesTest : public GameSceneFixture, public testing::WithParamInterface<WindowSize> {
  protected:
    Ferlo::GamePlayController& Controller() const { return *Ferlo::GamePlayController::Instance(); }
    Ferlo::PopsManager& Pops() const { return *Ferlo::PopsManager::Instance(); }
    Ferlo::ScreensManager& Screens() const { return *Ferlo::ScreensManager::Instance(); }

    void StartAt(WindowSize size) {
        h->SetDisplaySize(size.width, size.height);
        MarkGuidesDone();
        Start();
        h->StepSeconds(1.0f);
        // A daily gift may greet the player; it is checked with the other popups.
        while (Pops().CloseActivePop()) {
            h->StepSeconds(0.6f);
        }
    }

    void Resize(WindowSize size) {
        h->SetDisplaySize(size.width, size.height);
        h->StepSeconds(0.2f);
    }

    Vector2 Window() const {
        const engine::Display& d = h->GetScene().GetDisplay();
        return {float(d.Width()), float(d.Height())};
    }

    // The current screen with the top bar and the banner over it, as drawn now.
    void ExpectScreenFits(const std::string& what) {
        h->Render();
        std::vector<const GameObject*> roots{&Screens().currentScreen->GetGameObject(),
                                             &h->Find("Canvas/TopBar")};
        if (GameObject* banner = h->GetScene().FindObject("AdBanner")) {
            roots.push_back(banner);
        }
        ExpectNoProblems(what, LayoutAudit(Window(), roots).Problems());
    }

    // The popup on top, alone: it covers what is under it.
    void ExpectPopupFits(const std::string& id) {
        h->Render();
        ASSERT_FALSE(Pops().activePopups.empty()) << id << " did not open";
        const Ferlo::Popup* popup = Pops().activePopups.back().Get();
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> problems = LayoutAudit(Window(), {&popup->GetGameObject()}).Problems();
        // The banner is drawn over everything: no panel runs under it.
        const GameObject* banner = h->GetScene().FindObject("AdBanner");
        const GameObject* panel = popup->GetGameObject().Find("Panel");
        if (banner && banner->ActiveInHierarchy() && panel) {
            const Rect strip = LayoutAudit::VisibleRect(*banner->Find("Strip"));
            const Rect face = LayoutAudit::VisibleRect(*panel);
            if (face.YMin() < strip.YMax() - 0.5f && face.YMax() > strip.YMin()) {
                problems.push_back("its panel runs " + std::to_string(strip.YMax() - face.YMin()) +
                                   " px under the banner");
            }
        }
        ExpectNoProblems(id, problems);
    }

    // The notice banner, shown now, leaves `covered` in view.
    void ExpectNoticeClear(const GameObject& covered, const std::string& what) {
        const GameObject& notice = h->Find("Canvas/Overlay/NoticeBanner");
        ASSERT_TRUE(notice.ActiveInHierarchy()) << what << ": no notice";
        const Rect a = LayoutAudit::VisibleRect(notice);
        const Rect b = LayoutAudit::VisibleRect(covered);
        EXPECT_FALSE(a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax())
            << Name(GetParam()) << ", " << what << ": the notice covers " << LayoutAudit::PathOf(covered);
        h->StepSeconds(2.0f);
    }

    void ExpectNoProblems(const std::string& what, const std::vector<std::string>& problems) {
        std::string all;
        for (const std::string& p : problems) {
            all += "\n  " + p;
        }
        EXPECT_TRUE(problems.empty()) << Name(GetParam()) << ", " << what << ":" << all;
    }

    // A picture for a person to look at.
    void Shoot(const std::string& what) { Screenshot("window-" + Name(GetParam()) + "-" + what); }

    // On the game screen with the tallest board.
    void BeginTallestBoard() {
        ASSERT_TRUE(Controller().BeginLevel(TallestBoardLevel));
        Screens().ShowScreen(Ferlo::ScreenIds::Game);
        h->StepSeconds(1.0f);
    }
};

// Every popup, opened the way the game opens it, over the game screen.
struct PopupOpener {
    const char* id;
    std::function<void(Ferlo::GamePlayController&, Ferlo::PopsManager&)> open;
};

const PopupOpener Openers[] = {
    {PopupIds::Settings, [](auto&, auto& pops) { pops.ShowPop(PopupIds::Settings); }},
    {PopupIds::NotEnoughCoins, [](auto&, auto& pops) { pops.ShowPop(PopupIds::NotEnoughCoins); }},
    {PopupIds::RateUs, [](auto&, auto& pops) { pops.ShowPop(PopupIds::RateUs); }},
    {PopupIds::DailyGift, [](auto&, auto& pops) { pops.ShowPop(PopupIds::DailyGift); }},
    {PopupIds::RewardAdGranted,
     [](auto&, auto& pops) {
         pops.ShowPop(PopupIds::RewardAdGranted, {std::any(50), std::any(100), std::any(150)});
     }},
    {PopupIds::UnlockTheme,
     [](auto&, auto& pops) {
         const Bramwick::Theme& theme = Bramwick::ThemeManager::Instance()->Themes().back();
         pops.ShowPop(PopupIds::UnlockTheme, {std::any(theme.listItemImage), std::any(theme.coinsToUnlock)});
     }},
    {PopupIds::FoundWords, [](auto& controller, auto&) { controller.ShowFoundWords(); }},
    {PopupIds::ExtraWords, [](auto& controller, auto&) { controller.ShowExtraWordsPop(); }},
    {PopupIds::Dictionary, [](auto& controller, auto&) { controller.OnShowDictPopClicked(); }},
};

TEST_P(WindowSizesTest, EveryScreenAndPopupFitsTheWindow) {
    StartAt(GetParam());
    ExpectScreenFits("home");
    Shoot("home");
    h->PressBack();
    ExpectNoticeClear(game->ScreenParts().playButton->GetGameObject(), "the quit notice");

    h->Tap(game->ScreenParts().levelsButton->GetGameObject());
    h->StepSeconds(1.0f);
    ExpectScreenFits("pack list");
    Shoot("pack-list");
    std::vector<Ferlo::ChapterUI*> rows;
    for (Ferlo::ChapterUI* row : h->GetScene().FindObjectsOfType<Ferlo::ChapterUI>()) {
        if (row->GetGameObject().ActiveInHierarchy()) {
            rows.push_back(row);
        }
    }
    ASSERT_GT(rows.size(), 1u);
    // A locked chapter, tapped: the notice says why and leaves the chapter's heading in view.
    h->Tap(rows[1]->GetGameObject());
    ExpectNoticeClear(rows[1]->chapterTitle->GetGameObject(), "the locked-chapter notice");
    // A centred column as wide as the reference screen at most, as the level grid is, whatever the shape.
    const float column = 1080 * std::min(Window().x / 1080, Window().y / 1920) + 1;
    for (const Ferlo::ChapterUI* row : rows) {
        const Rect r = LayoutAudit::VisibleRect(row->GetGameObject());
        EXPECT_LE(r.width, column) << LayoutAudit::PathOf(row->GetGameObject());
        EXPECT_NEAR(r.x + r.width / 2, Window().x / 2, 1) << LayoutAudit::PathOf(row->GetGameObject());
    }
    h->Tap(rows[0]->GetGameObject());
    h->StepSeconds(1.0f);
    ASSERT_EQ(Screens().CurrentScreenId(), Ferlo::ScreenIds::Levels);
    ExpectScreenFits("level list");
    Shoot("level-list");

    Screens().ShowScreen(Ferlo::ScreenIds::Themes);
    h->StepSeconds(1.0f);
    ExpectScreenFits("theme list");
    Shoot("theme-list");

    BeginTallestBoard();
    ExpectScreenFits("game");
    Shoot("level");
    for (const PopupOpener& opener : Openers) {
        opener.open(Controller(), Pops());
        h->StepSeconds(1.0f);
        ExpectPopupFits(opener.id);
        while (Pops().CloseActivePop()) {
            h->StepSeconds(0.6f);
        }
    }

    FormAllWords();
    ASSERT_TRUE(StepUntil([&] { return !Pops().activePopups.empty(); }, 5)) << "the level never completed";
    h->StepSeconds(1.5f);
    ExpectPopupFits(PopupIds::LevelComplete);
    while (Pops().CloseActivePop()) {
        h->StepSeconds(0.6f);
    }

    ASSERT_TRUE(Controller().BeginLevel(LongestListLevel));
    Screens().ShowScreen(Ferlo::ScreenIds::Game);
    h->StepSeconds(1.0f);
    ExpectScreenFits("list level");
    const Rect area = LayoutAudit::VisibleRect(Controller().wordBoardList->GetGameObject());
    const Rect block = LayoutAudit::VisibleRect(Controller().wordBoardList->boardContainer->GetGameObject());
    EXPECT_TRUE(block.XMin() >= area.XMin() - 1 && block.XMax() <= area.XMax() + 1 &&
                block.YMin() >= area.YMin() - 1 && block.YMax() <= area.YMax() + 1)
        << "the list block leaves its board";
}

// A level in play, the window resized through every size and back: after each resize the board fits its
// area, its cells stay legible, nothing overlaps, and the board still takes words.
TEST_P(WindowSizesTest, ALevelFollowsTheWindowThroughEveryResize) {
    StartAt(GetParam());
    BeginTallestBoard();
    Ferlo::Grid& grid = *Controller().wordBoardGrid;
    const Ferlo::CurrentLevel& level = *Controller().CurrentActiveLevel;
    std::vector<WindowSize> sizes(std::begin(Sizes), std::end(Sizes));
    sizes.push_back(GetParam());
    size_t word = 0;
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE("resized to " + Name(size));
        Resize(size);
        ExpectScreenFits("game after a resize to " + Name(size));
        // The banner was resized with the window.
        const float banner = Ferlo::AdmobManager::Instance()->GetBannerAdHeight();
        EXPECT_GT(banner, 0);
        EXPECT_LE(banner, 0.12f * float(size.height));
        const Rect strip = LayoutAudit::VisibleRect(h->Find("AdBanner/Strip"));
        EXPECT_NEAR(strip.height, banner, 0.5f);
        const Rect area = LayoutAudit::VisibleRect(grid.GetGameObject());
        const bool landscape = size.width > size.height;
        const Rect wheel =
            LayoutAudit::VisibleRect(*game->ScreenParts().game->GetGameObject().Find("WheelArea"));
        // Side by side, or stacked.
        EXPECT_EQ(landscape, wheel.XMin() >= area.XMax()) << "board " << area.x << ", wheel " << wheel.x;
        EXPECT_EQ(!landscape, wheel.YMax() <= area.YMin() + 1)
            << "board " << area.y << ", wheel " << wheel.YMax();
        for (const auto& row : grid.wordBoardCells) {
            for (const Ferlo::GridBlock* cell : row) {
                if (!cell) {
                    continue;
                }
                const Rect r = LayoutAudit::VisibleRect(cell->GetGameObject());
                EXPECT_GE(r.width, MinCellPixels) << LayoutAudit::PathOf(cell->GetGameObject());
                EXPECT_TRUE(r.XMin() >= area.XMin() - 1 && r.XMax() <= area.XMax() + 1 &&
                            r.YMin() >= area.YMin() - 1 && r.YMax() <= area.YMax() + 1)
                    << LayoutAudit::PathOf(cell->GetGameObject()) << " outside the board";
            }
        }
        // One more word found at this size, through the wheel.
        const std::string& next = level.levelData->Words()[word % level.levelData->Words().size()].Word;
        Form(next);
        h->StepSeconds(0.6f);
        EXPECT_TRUE(level.levelSaveData->IsFound(next)) << next;
        ++word;
    }
    // A popup open while the window changes follows it too.
    Pops().ShowPop(PopupIds::Settings);
    h->StepSeconds(1.0f);
    for (const WindowSize& size : sizes) {
        Resize(size);
        ExpectPopupFits(std::string(PopupIds::Settings) + " resized to " + Name(size));
    }
}

// A new player's first level: the swipe guide's line above the wheel leaves every cell of the board in view.
TEST_P(WindowSizesTest, TheSwipeGuideLeavesTheBoardInView) {
    h->SetDisplaySize(GetParam().width, GetParam().height);
    Start();
    h->StepSeconds(1.0f);
    while (Pops().CloseActivePop()) {
        h->StepSeconds(0.6f);
    }
    h->Tap(game->ScreenParts().playButton->GetGameObject());
    h->StepSeconds(1.5f);
    const GameObject& guide = h->Find("Canvas/Screens/GameScreen/WheelArea/InfoBanner");
    ASSERT_TRUE(guide.ActiveInHierarchy());
    const Rect line = LayoutAudit::VisibleRect(guide);
    for (const auto& row : Controller().wordBoardGrid->wordBoardCells) {
        for (const Ferlo::GridBlock* cell : row) {
            if (!cell) {
                continue;
            }
            const Rect r = LayoutAudit::VisibleRect(cell->GetGameObject());
            EXPECT_FALSE(line.XMin() < r.XMax() && r.XMin() < line.XMax() && line.YMin() < r.YMax() &&
                         r.YMin() < line.YMax())
                << Name(GetParam()) << ": the guide covers cell " << cell->Row << "," << cell->Col << " by "
                << std::min(line.YMax(), r.YMax()) - std::max(line.YMin(), r.YMin()) << " px";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizesTest, testing::ValuesIn(Sizes),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             return "W" + Name(info.param);
                         });

}  // namespace
}  // namespace e2e
