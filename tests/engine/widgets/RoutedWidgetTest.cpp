#include <gtest/gtest.h>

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

    Button& MakeButton(GameObject& parent, Vector2 position = {}) {
        auto& button = Panel("button", parent, {300, 120}, position).AddComponent<Button>();
        button.OnPress.AddListener([this] { ++presses; });
        button.OnRelease.AddListener([this] { ++releases; });
        button.OnClick.AddListener([this] { ++clicks; });
        return button;
    }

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
    EXPECT_EQ(presses + clicks, 0);
    group.SetInteractable(true);
    h.Tap(button.GetGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutedWidgetTest, DraggingAcrossAButtonInAScrollViewScrollsInstead) {
    GameObject& viewport = Panel("scroll", canvas, {600, 600});
    GameObject& content = viewport.CreateChild("content");
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 2000});
    auto& scroll = viewport.AddComponent<ScrollView>();
    scroll.SetContent(&content.Transform());
    scroll.SetInertia(false);
    Button& button = MakeButton(content, {0, -150});
    h.Step();

    Vector2 start = Harness::CenterOf(button.GetGameObject());
    h.DragThrough({start, start + Vector2{0, 250}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 1) << "the button still saw its press";
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().y, 250);
    h.Tap(button.GetGameObject());
    EXPECT_EQ(clicks, 1) << "the moved button is tapped where it is now";
}

TEST_F(RoutedWidgetTest, SliderFollowsThePointer) {
    GameObject& object = Panel("slider", canvas, {500, 60});
    GameObject& fill = object.CreateChild("fill");
    auto& slider = object.AddComponent<Slider>();
    slider.SetFillRect(&fill.Transform());
    Vector2 centre = Harness::CenterOf(object);
    h.DragThrough({centre - Vector2{250, 0}, centre + Vector2{125, 0}});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(fill.Transform().AnchorMax().x, 0.75f);
}

}  // namespace
