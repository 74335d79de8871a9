/*
 * Exercises the Utils helpers that work on live engine objects: coordinate conversion, canvas
 * lookup, layers, child removal, colours, textures, pointer state, display scales and host calls.
 * The fixture gives each test its own harness with one canvas, and the tests hang their objects
 * below it. Input and destruction are driven through the harness, which steps frames, and the
 * helpers are then asked about the resulting state.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Utils/Utils.h"

using Ferlo::Utils;

namespace {

class UtilsSceneTest : public testing::Test {
  protected:
    // The echo switch is static and outlives the fixture, so the destructor turns it on again for
    // the tests that follow.
    UtilsSceneTest() { engine::Log::SetEchoToStderr(false); }
    ~UtilsSceneTest() override { engine::Log::SetEchoToStderr(true); }

    engine::Harness h;
    // Initialised from h, so it must stay declared after it: members are built in the order of
    // their declaration.
    engine::GameObject& canvas = h.CreateCanvas();
};

// Describes how the target rectangle is set up in one run. The name becomes the suffix of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct Placement {
    const char* name;
    engine::Vector2 position;
    float scale;
    float rotation;
    engine::Vector2 pivot;
};

class SwitchToRectSpace : public UtilsSceneTest, public testing::WithParamInterface<Placement> {};

// An object parented to `to` and placed at the result sits on screen exactly where `from` is.
TEST_P(SwitchToRectSpace, ResultPlacesAChildOfTargetOnTheSourcePosition) {
    const Placement& p = GetParam();
    engine::GameObject& from = canvas.CreateChild("From").CreateChild("Deep");
    // The source hangs below a parent that is moved and halved in size, and has an off-centre
    // pivot itself. A conversion that looked only at the source's own anchored position would miss
    // the target point.
    from.Parent()->Transform().SetAnchoredPosition({-120, 330});
    from.Parent()->Transform().SetLocalScale({0.5f, 0.5f, 1});
    from.Transform().SetAnchoredPosition({80, -40});
    from.Transform().SetPivot({0.2f, 0.9f});

    engine::GameObject& to = canvas.CreateChild("To");
    to.Transform().SetSizeDelta({300, 200});
    to.Transform().SetPivot(p.pivot);
    to.Transform().SetAnchoredPosition(p.position);
    to.Transform().SetLocalScale({p.scale, p.scale, 1});
    to.Transform().SetLocalEulerZ(p.rotation);

    engine::GameObject& placed = to.CreateChild("Placed");
    // Anchored at the target's pivot, so anchored positions are points of the target's local space.
    placed.Transform().SetAnchors(p.pivot, p.pivot);
    placed.Transform().SetAnchoredPosition(Utils::SwitchToRectSpace(from.Transform(), to.Transform()));

    // Both positions are read after passing through their own chains of parents, so rounding
    // differs and the comparison allows a hundredth of a unit.
    engine::Vector3 expected = from.Transform().Position();
    engine::Vector3 actual = placed.Transform().Position();
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
}

// The first four rows keep the pivot central and bring in position, scale and rotation in turn.
// The last two combine all three with an off-centre pivot, where a wrong pivot offset would show.
INSTANTIATE_TEST_SUITE_P(Placements, SwitchToRectSpace,
                         testing::Values(Placement{"Centre", {0, 0}, 1, 0, {0.5f, 0.5f}},
                                         Placement{"Moved", {250, -600}, 1, 0, {0.5f, 0.5f}},
                                         Placement{"Scaled", {-90, 40}, 2.5f, 0, {0.5f, 0.5f}},
                                         Placement{"Rotated", {10, 20}, 1, 90, {0.5f, 0.5f}},
                                         Placement{"CornerPivot", {100, 100}, 0.75f, 30, {0, 0}},
                                         Placement{"OffCentrePivot", {-200, 0}, 1.5f, -45, {0.8f, 0.25f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtilsSceneTest, SwitchToRectSpaceOfKnownRectangles) {
    engine::GameObject& from = canvas.CreateChild("From");
    from.Transform().SetAnchoredPosition({100, 200});  // screen (640, 1160)
    engine::GameObject& to = canvas.CreateChild("To");
    to.Transform().SetAnchoredPosition({-300, 50});  // pivot on screen (240, 1010)
    to.Transform().SetLocalScale({2, 2, 1});
    // From pivot to pivot the screen distance is (640 - 240, 1160 - 1010) = (400, 150). The target
    // is scaled by 2, so in its own units that is (200, 75).
    engine::Vector2 local = Utils::SwitchToRectSpace(from.Transform(), to.Transform());
    EXPECT_NEAR(local.x, 200, 1e-3);
    EXPECT_NEAR(local.y, 75, 1e-3);
}

TEST_F(UtilsSceneTest, GetCanvasFindsTheNearestCanvasUpwards) {
    engine::GameObject& deep = canvas.CreateChild("A").CreateChild("B");
    engine::GameObject& inner = canvas.CreateChild("Inner");
    auto& innerCanvas = inner.AddComponent<engine::Canvas>();
    engine::GameObject& underInner = inner.CreateChild("C");
    // Created directly in the scene, with no canvas above it, so the upward search runs out and
    // gives null.
    engine::GameObject& loose = h.GetScene().CreateObject("Loose");

    EXPECT_EQ(Utils::GetCanvas(deep.Transform()), canvas.GetComponent<engine::Canvas>());
    EXPECT_EQ(Utils::GetCanvas(canvas.Transform()), canvas.GetComponent<engine::Canvas>()) << "itself first";
    EXPECT_EQ(Utils::GetCanvas(underInner.Transform()), &innerCanvas);
    EXPECT_EQ(Utils::GetCanvas(loose.Transform()), nullptr);
}

TEST_F(UtilsSceneTest, SetLayerOnTheObjectOrTheWholeTree) {
    engine::GameObject& root = canvas.CreateChild("Root");
    engine::GameObject& child = root.CreateChild("Child");
    engine::GameObject& grandchild = child.CreateChild("Grandchild");
    // Without the recursive flag the child keeps layer 0. The second call uses a different number,
    // so its effect cannot be mistaken for a leftover of the first.
    Utils::SetLayer(root, 5, false);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(child.Layer(), 0);
    Utils::SetLayer(root, 7, true);
    EXPECT_EQ(child.Layer(), 7);
    EXPECT_EQ(grandchild.Layer(), 7);
}

TEST_F(UtilsSceneTest, DestroyAllChildrenLeavesTheParent) {
    engine::GameObject& parent = canvas.CreateChild("Parent");
    parent.CreateChild("A").CreateChild("A1");
    parent.CreateChild("B");
    Utils::DestroyAllChildren(parent);
    // One frame is run before counting, so the test does not depend on the children vanishing
    // within the call.
    h.Step();
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(h.GetScene().FindObject("Parent"), &parent);
}

TEST_F(UtilsSceneTest, SetAlphaKeepsTheColour) {
    auto& graphic = canvas.CreateChild("G").AddComponent<engine::Graphic>();
    graphic.SetColor({0.2f, 0.4f, 0.6f, 1});
    Utils::SetAlpha(graphic, 0.25f);
    EXPECT_EQ(graphic.Color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(UtilsSceneTest, CreateTextureFillsEveryPixelWithPointFiltering) {
    engine::TexturePtr texture = Utils::CreateTexture(3, 2, {1, 0, 0.5f, 1});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetFilter(), engine::Texture::Filter::Point);
    const auto& pixels = texture->Pixels();
    // Four bytes per pixel, so 3 x 2 pixels make 24 bytes. The check is fatal because the loop
    // below reads in groups of four.
    ASSERT_EQ(pixels.size(), 3u * 2u * 4u);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        EXPECT_EQ(pixels[i], 255);
        EXPECT_EQ(pixels[i + 1], 0);
        // Half of 255 is 127.5, and 128 is expected, so cutting off the fraction would fail here.
        EXPECT_EQ(pixels[i + 2], 128);
        EXPECT_EQ(pixels[i + 3], 255);
    }
}

TEST_F(UtilsSceneTest, PointerStateOfTheFrame) {
    // Kept as a reference, so each query below sees the input as the latest harness call left it.
    const engine::Input& input = h.GetScene().GetInput();
    EXPECT_TRUE(Utils::MouseNone(input));
    EXPECT_EQ(Utils::MousePosition(input), (engine::Vector2{0, 0}));
    h.Press(engine::Vector2{100, 200});
    EXPECT_TRUE(Utils::MouseDown(input));
    EXPECT_FALSE(Utils::MouseNone(input));
    EXPECT_EQ(Utils::MousePosition(input), (engine::Vector2{100, 200}));
    h.Drag(engine::Vector2{150, 250});
    // Down holds for the frame of the press only; while dragging, the position still follows the
    // pointer.
    EXPECT_FALSE(Utils::MouseDown(input));
    EXPECT_EQ(Utils::MousePosition(input), (engine::Vector2{150, 250}));
    h.Release();
    EXPECT_TRUE(Utils::MouseUp(input));
    // None and Up are both true in the frame of release, so None means that nothing is held, not
    // that nothing happened.
    EXPECT_TRUE(Utils::MouseNone(input));
    h.Step();
    EXPECT_FALSE(Utils::MouseUp(input));
    // With no pointer left the position falls back to the origin, so (0, 0) alone does not prove a
    // touch in the corner.
    EXPECT_EQ(Utils::MousePosition(input), (engine::Vector2{0, 0}));
}

TEST_F(UtilsSceneTest, ScreenScalesAgainstTheReferenceLayout) {
    h.SetDisplaySize(540, 1440);
    const engine::Display& display = h.GetScene().GetDisplay();
    // The scales are ratios to a layout of 1080 by 1920: 540 / 1080 = 0.5 and 1440 / 1920 = 0.75.
    // The world sizes below are the display's own size, unscaled.
    EXPECT_FLOAT_EQ(Utils::XScale(display), 0.5f);
    EXPECT_FLOAT_EQ(Utils::YScale(display), 0.75f);
    EXPECT_FLOAT_EQ(Utils::WorldWidth(display), 540);
    EXPECT_FLOAT_EQ(Utils::WorldHeight(display), 1440);
}

TEST_F(UtilsSceneTest, ExternalCallsOnDesktopLogAndReturnTheDefault) {
    Utils::CallExternalAndroid(h.GetScene(), "requestReview");
    EXPECT_TRUE(h.Logs().Contains("No host activity"));
    // The last argument is the fallback, handed back unchanged when there is no host to ask.
    EXPECT_EQ(Utils::CallExternalAndroid<int>(h.GetScene(), "getVersionCode", {}, 42), 42);
    EXPECT_EQ(Utils::CallExternalAndroid<std::string>(h.GetScene(), "getLocale", {std::string("x")}), "");
}

}  // namespace
