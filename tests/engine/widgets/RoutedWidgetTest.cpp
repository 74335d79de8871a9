/*
 * Drives buttons, scroll views and a slider with simulated presses, drags and wheel turns, and
 * checks what each widget makes of them. The harness owns the scene and turns gestures into input
 * at screen positions. A button built here counts its presses, releases and clicks in the fixture,
 * so a test can tell which widget took a gesture. Layout has to be brought up to date by a step
 * before positions are read from newly built objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/CanvasGroup.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Widgets driven by pointer input through the event system, as a player would.
class RoutedWidgetTest : public ::testing::Test {
  protected:
    RoutedWidgetTest() : canvas(h.CreateCanvas()) { h.Step(); }

    GameObject& Panel(const char* name, GameObject& parent, Vector2 size, Vector2 position = {}) {
        GameObject& o = parent.CreateChild(name);
        o.Transform().SetSizeDelta(size);
        o.Transform().SetAnchoredPosition(position);
        o.AddComponent<Image>();
        return o;
    }

    // All buttons of a test add to the same three counters, so with several of them the counts are
    // totals.
    Button& MakeButton(GameObject& parent, Vector2 position = {}) {
        auto& button = Panel("button", parent, {300, 120}, position).AddComponent<Button>();
        button.OnPress.AddListener([this] { ++presses; });
        button.OnRelease.AddListener([this] { ++releases; });
        button.OnClick.AddListener([this] { ++clicks; });
        return button;
    }

    // Must stay declared before the canvas reference: members are initialized in this order, and
    // the canvas comes from the harness.
    Harness h;
    GameObject& canvas;
    int presses = 0, releases = 0, clicks = 0;
};

TEST_F(RoutedWidgetTest, TapClicksAndADragAwayDoesNot) {
    Button& button = MakeButton(canvas);
    GameObject& object = button.GetGameObject();
    h.Tap(object);
    EXPECT_EQ(clicks, 1);
    h.Press(object);
    EXPECT_TRUE(button.IsPressed());
    // The pointer moves 40 but the button reaches 150 to each side, so it is the distance that
    // cancels the click, not leaving the button. The release is still reported.
    h.Drag(Harness::CenterOf(object) + Vector2{40, 0});
    h.Release();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 1) << "moved past the drag threshold";
}

TEST_F(RoutedWidgetTest, NoClickUnderANonInteractableGroup) {
    GameObject& popup = Panel("popup", canvas, {800, 800});
    auto& group = popup.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Button& button = MakeButton(popup);
    h.Tap(button.GetGameObject());
    // Neither counter can go below zero, so a sum of zero means that both are zero.
    EXPECT_EQ(presses + clicks, 0);
    group.SetInteractable(true);
    h.Tap(button.GetGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutedWidgetTest, DraggingAcrossAButtonInAScrollViewScrollsInstead) {
    GameObject& viewport = Panel("scroll", canvas, {600, 600});
    GameObject& content = viewport.CreateChild("content");
    // Stretched across the view and hung from its top edge by a top pivot, so the content's y is 0
    // at the top and grows as the view scrolls down.
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 2000});
    auto& scroll = viewport.AddComponent<ScrollView>();
    scroll.SetContent(&content.Transform());
    // Without inertia the content stops where the drag leaves it, which allows an exact check of
    // 250.
    scroll.SetInertia(false);
    Button& button = MakeButton(content, {0, -150});
    h.Step();

    // Taken once, before the drag, since the button moves along with the content while the path
    // has to stay fixed on the screen.
    Vector2 start = Harness::CenterOf(button.GetGameObject());
    h.DragThrough({start, start + Vector2{0, 250}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 1) << "the button still saw its press";
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().y, 250);
    h.Tap(button.GetGameObject());
    EXPECT_EQ(clicks, 1) << "the moved button is tapped where it is now";
}

TEST_F(RoutedWidgetTest, WheelScrollsTheViewUnderThePointerLikeADrag) {
    using Movement = ScrollView::MovementType;
    // Negative notches scroll down and give a positive content y. The value after the scroll is
    // the furthest point reached, and the settled one is where the content rests once any spring
    // has pulled it back.
    struct Case {
        const char* name;
        Movement movement;
        float notches;
        float afterScroll;
        float settled;
        float tolerance = 0.01f;
    };
    // 2000 units of content in a 600 high view scroll from 0 (top) to 1400; one notch is 120 units. Past
    // an end by d, elastic content shows (1 - 1 / (0.55 d / 600 + 1)) * 600 of it: 59.46 for 120, 76.74
    // for 160. Whole notches glide there over a few frames; a trackpad's fraction goes there at once. The
    // spring pulls pulled content back once it has arrived, a few units in the first frame.
    const Case cases[]{
        {"down three notches", Movement::Elastic, -3, 360, 360},
        {"a trackpad's fraction", Movement::Elastic, -0.25f, 30, 30},
        {"up past the top, elastic", Movement::Elastic, 1, -59.46f, 0, 4},
        {"up past the top, clamped", Movement::Clamped, 1, 0, 0},
        {"far down, clamped", Movement::Clamped, -20, 1400, 1400},
        {"far down, elastic", Movement::Elastic, -13, 1476.74f, 1400, 4},
    };
    for (const Case& c : cases) {
        GameObject& viewport = Panel("scroll", canvas, {600, 600});
        GameObject& content = viewport.CreateChild("content");
        content.Transform().SetAnchors({0, 1}, {1, 1});
        content.Transform().SetPivot({0.5f, 1});
        content.Transform().SetSizeDelta({0, 2000});
        auto& scroll = viewport.AddComponent<ScrollView>();
        scroll.SetContent(&content.Transform());
        scroll.SetMovement(c.movement);
        MakeButton(content, {0, -150});
        h.Step();
        // Over a button in the content: the button takes no scroll, the view around it does.
        h.Scroll(Harness::CenterOf(*content.Child(0)), c.notches);
        // Whole notches count as a mouse wheel and glide; a fraction such as -0.25 must arrive at
        // once.
        const bool glides = c.notches == std::round(c.notches);
        const float first = content.Transform().AnchoredPosition().y;
        // A clamped scroll past the top doesn't move at all, and zero could not meet the strict
        // bounds below.
        if (glides && c.afterScroll != 0) {
            // Part of the way in the first frame: no jump, and no waiting either.
            EXPECT_GT(std::abs(first), 0.2f * std::abs(c.afterScroll)) << c.name;
            EXPECT_LT(std::abs(first), 0.9f * std::abs(c.afterScroll)) << c.name;
        }
        // The furthest it goes.
        float y = first;
        for (int frame = 0; glides && frame < 20; ++frame) {
            h.Step();
            const float now = content.Transform().AnchoredPosition().y;
            // Keeps the peak rather than the last position, because elastic content is already on
            // its way back before the frames run out.
            y = std::abs(now) > std::abs(y) ? now : y;
        }
        EXPECT_NEAR(y, c.afterScroll, c.tolerance) << c.name;
        // Makes the wider tolerance one-sided. Elastic content may stop up to 4 units short of its
        // furthest point, but scrolling up past the top may not go beyond 59.47.
        EXPECT_LE(std::abs(y - c.settled), std::abs(c.afterScroll - c.settled) + 0.01f)
            << c.name << ": never further";
        h.StepSeconds(2);
        EXPECT_NEAR(content.Transform().AnchoredPosition().y, c.settled, 0.01f) << c.name;
        // The view reaches 300 above its centre, so a point 400 up is outside it.
        h.Scroll(Harness::CenterOf(viewport) + Vector2{0, 400}, -1);
        EXPECT_NEAR(content.Transform().AnchoredPosition().y, c.settled, 0.01f)
            << c.name << ": outside the view";
        EXPECT_EQ(presses + clicks, 0) << c.name;
        // The next case builds its view in the same place, so this one has to be gone or both
        // would lie under the pointer.
        h.GetScene().Destroy(&viewport);
        h.Step();
    }
}

TEST_F(RoutedWidgetTest, SliderFollowsThePointer) {
    GameObject& object = Panel("slider", canvas, {500, 60});
    GameObject& fill = object.CreateChild("fill");
    auto& slider = object.AddComponent<Slider>();
    slider.SetFillRect(&fill.Transform());
    Vector2 centre = Harness::CenterOf(object);
    h.DragThrough({centre - Vector2{250, 0}, centre + Vector2{125, 0}});
    // The drag ends 125 right of the centre of a slider 500 wide: (250 + 125) / 500 = 0.75. The
    // fill shows the same value through its right anchor.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(fill.Transform().AnchorMax().x, 0.75f);
}

}  // namespace
