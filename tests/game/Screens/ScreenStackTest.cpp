/*
 * Drives the screen manager over the fixture's plain screens and reads back the current id, the
 * public back stack and each screen's alpha and input blocking. The stack tests call Start before
 * any move. Ids, stack and events change inside the call and are checked at once, while fades and
 * slides need harness time: StepSeconds stops partway and Settle runs to the end. The safe area
 * test at the end changes the display instead and checks how the screens' offsets follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlainScreensFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/platform/Application.h"

namespace Ferlo {
namespace {

using Stack = std::vector<std::string>;

class ScreenStackTest : public PlainScreensFixture {};

TEST_F(ScreenStackTest, StartsOnHomeWithEveryOtherScreenHiddenButActive) {
    Start();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->backStack.empty());
    for (const char* id : {"pack", "level", "game", "themeScreen"}) {
        EXPECT_EQ(Alpha(id), 0) << id;
        EXPECT_FALSE(Blocks(id)) << id;
        EXPECT_TRUE(Get(id).GetGameObject().ActiveSelf()) << id;
    }
    EXPECT_EQ(Alpha("main"), 1);
    EXPECT_TRUE(Blocks("main"));
}

// The stack holds the screens left behind, oldest first, and not the current one: with "game"
// showing it is main, pack, level.
TEST_F(ScreenStackTest, ForwardPathPushesEachScreenLeft) {
    Start();
    manager->ShowScreen("pack");
    manager->ShowScreen("level");
    manager->ShowScreen("game");
    EXPECT_EQ(manager->backStack, (Stack{"main", "pack", "level"}));
    // One back move from the puzzle pops the level list, which is never returned to: it goes home.
    manager->GoBack();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->backStack.empty());
}

TEST_F(ScreenStackTest, ShowingTheCurrentScreenOnlyHappensThroughTheFullForm) {
    Start();
    manager->ShowScreen("game");
    manager->ShowScreen("game");
    EXPECT_EQ(manager->backStack, (Stack{"main"}));
    // The one-argument call above is ignored for the current id. This form goes through, so "game"
    // is pushed while it is also the screen being shown.
    manager->ShowScreen("game", false, false);
    EXPECT_EQ(manager->backStack, (Stack{"main", "game"}));
    EXPECT_EQ(manager->CurrentScreenId(), "game");
}

// Starting from main, pack, level with "game" showing, a target on the stack is popped along with
// what lies above it, which leaves main. A target that is not there empties the stack and ends on
// the home screen.
TEST_F(ScreenStackTest, BackToWalksTheStack) {
    struct Case {
        const char* target;
        Stack after;
        const char* current;
    };
    Start();
    for (const Case& c : {Case{"pack", {"main"}, "pack"}, Case{"nowhere", {}, "main"}}) {
        SCOPED_TRACE(c.target);
        // The first case ends on "pack" with main on the stack, so both the screen and the stack
        // are reset before the next one.
        manager->ShowScreen("main", true, true);
        manager->ClearBackStacks();
        manager->ShowScreen("pack");
        manager->ShowScreen("level");
        manager->ShowScreen("game");
        manager->BackTo(c.target);
        EXPECT_EQ(manager->backStack, c.after);
        EXPECT_EQ(manager->CurrentScreenId(), c.current);
    }
}

TEST_F(ScreenStackTest, GoHomeFromHomeKeepsTheStack) {
    Start();
    // The stack is set by hand, because ordinary moves to the home screen would leave it empty and
    // there would be nothing to see kept.
    manager->backStack = {"pack"};
    manager->GoHome();
    EXPECT_EQ(manager->backStack, (Stack{"pack"}));
}

TEST_F(ScreenStackTest, FailedMovesChangeNothing) {
    Start();
    manager->ShowScreen("pack");
    // No screen has this id. Both the transition controller and the screen controller log an
    // error, and the current screen and the stack must stay as they were.
    manager->ShowScreen("shop");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error,
                                  "[ScreenTransitionController] No Screen exists with the id shop"));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error,
                                  "[ScreenController] Could not find screen with the given screenId: shop"));
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    EXPECT_EQ(manager->backStack, (Stack{"main"}));
    // The first call uses up the only entry, "main". The second finds the stack empty, so it warns
    // and stays.
    manager->GoBack();
    manager->GoBack();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning,
                                  "[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(manager->CurrentScreenId(), "main");
}

TEST_F(ScreenStackTest, FadeRunsOverItsDurationAndHidesAtTheEnd) {
    Start();
    manager->ShowScreen("game");
    // Stops partway through the fade. The wide bounds, 0.2 to 0.8, show that it is under way
    // without fixing the exact alpha for that moment.
    h.StepSeconds(0.15f);
    EXPECT_GT(Alpha("game"), 0.2f);
    EXPECT_LT(Alpha("game"), 0.8f);
    // While it fades out the old screen still takes input.
    EXPECT_GT(Alpha("main"), 0.2f);
    EXPECT_TRUE(Blocks("main"));
    Settle();
    EXPECT_EQ(Alpha("game"), 1);
    EXPECT_EQ(Alpha("main"), 0);
    EXPECT_FALSE(Blocks("main"));
}

TEST_F(ScreenStackTest, SwipesSlideTheWayOfTheMove) {
    Start();
    // Slides are one screen width long, so this width gives the start and end positions: forward,
    // "level" starts at +width and "pack" ends at -width.
    const float width = Get("pack").RectT().Width();
    struct Step {
        bool back;
        const char* shown;
        float shownFrom;
        const char* hidden;
        float hiddenTo;
    };
    // Forward: the new list comes in from the right, the old one leaves to the left; back: the mirror.
    manager->ShowScreen("pack", false, true);
    for (const Step& s :
         {Step{false, "level", width, "pack", -width}, Step{true, "pack", -width, "level", width}}) {
        SCOPED_TRACE(s.shown);
        manager->ShowScreen(s.shown, s.back, false);
        // Checked before any time passes: the incoming screen has been placed one width aside, and
        // the outgoing one has not moved yet.
        EXPECT_FLOAT_EQ(Get(s.shown).RectT().AnchoredPosition().x, s.shownFrom);
        EXPECT_FLOAT_EQ(Get(s.hidden).RectT().AnchoredPosition().x, 0);
        Settle();
        EXPECT_FLOAT_EQ(Get(s.shown).RectT().AnchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(Get(s.hidden).RectT().AnchoredPosition().x, s.hiddenTo);
        EXPECT_EQ(Alpha(s.hidden), 0);
    }
}

TEST_F(ScreenStackTest, ImmediateHideIsInvisibleAtOnce) {
    Start();
    manager->ShowScreen("game");
    Settle();
    // Called on the screen itself, not through the manager, and with no time step after it, so the
    // alpha and the interactable flag must change within the call.
    Get("game").HideScreen(false, true);
    EXPECT_EQ(Alpha("game"), 0);
    EXPECT_FALSE(Get("game").CG().Interactable());
}

TEST_F(ScreenStackTest, TransitionEventRaisedWithOrWithoutAnimation) {
    Start();
    int raised = 0;
    // Only the showing side loses its animation; "main" still fades out. Both events are counted
    // before any time passes, so an animated transition raises its event when it starts, not when
    // it ends.
    Get("game").showTransit.animate = false;
    Get("game").showTransit.onTransition.AddListener([&] { ++raised; });
    Get("main").hideTransit.onTransition.AddListener([&] { ++raised; });
    manager->ShowScreen("game");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Alpha("game"), 1);
}

TEST_F(ScreenStackTest, SwitchEventsReportEveryMove) {
    Start();
    // Both events write to one list, so their order is checked too: for each move the from>to pair
    // comes first, then the id being shown.
    std::vector<std::string> events;
    manager->OnSwitchingScreens.AddListener(
        [&](const std::string& from, const std::string& to) { events.push_back(from + ">" + to); });
    manager->OnShowingScreen.AddListener([&](const std::string& id) { events.push_back(id); });
    manager->ShowScreen("pack");
    manager->GoBack();
    EXPECT_EQ(events, (std::vector<std::string>{"main>pack", "pack", "pack>main", "main"}));
}

TEST_F(ScreenStackTest, BackKeyGoesBackAndQuitsOnHomeWhenPressedTwice) {
    Start();
    manager->ShowScreen("pack");
    Settle();
    // The first press leaves the pack list, the second is the first one on the home screen and the
    // third quits.
    h.PressBack();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    auto& app = h.GetScene().Service<engine::Application>();
    EXPECT_FALSE(app.QuitRequested());
    h.PressBack();
    EXPECT_FALSE(app.QuitRequested()) << "the first back on the home screen only asks";
    h.PressBack();
    EXPECT_TRUE(app.QuitRequested());
}

class SafeAreaTest : public PlainScreensFixture {};

TEST_F(SafeAreaTest, EachEdgeGivesUpItsOwnStripAndFollowsChanges) {
    struct Case {
        int width, height;
        engine::Rect safeArea;
        // Distances from the bottom and top edges; the upper one is negative because it points
        // down. At 1920 high, the area 60 to 1820 gives 60 and 1820 - 1920 = -100. At 960 high,
        // the 30 and 50 pixels left out double to the same 60 and -100.
        float lower, upper;  // reference units
    };
    // A notch at the top and a gesture bar at the bottom, at the reference size and at half of it.
    for (const Case& c :
         {Case{1080, 1920, {0, 60, 1080, 1760}, 60, -100}, Case{540, 960, {0, 30, 540, 880}, 60, -100},
          Case{1080, 1920, {0, 0, 1080, 1920}, 0, 0}}) {
        SCOPED_TRACE(c.width);
        h.SetDisplaySize(c.width, c.height);
        h.GetScene().GetDisplay().SetSafeArea(c.safeArea);
        h.Step(2);
        for (const char* id : {"main", "pack", "game"}) {
            EXPECT_NEAR(Get(id).RectT().OffsetMin().y, c.lower, 0.01f) << id;
            EXPECT_NEAR(Get(id).RectT().OffsetMax().y, c.upper, 0.01f) << id;
        }
    }
}

}  // namespace
}  // namespace Ferlo
