/*
 * Checks how a RectTransform derives its rectangle and screen position from anchors, pivot, size
 * and parent. The tests hang children under a root that covers x 0 to 1000 and y 0 to 2000 on
 * screen, with y pointing up, so expected values can be worked out by hand. A rectangle is
 * relative to its own pivot, while Position gives that pivot on screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Counts size notifications, so a test can tell a resize from a mere move.
struct SizeWatcher : Component {
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

// A 1000 x 2000 root centred at (500, 1000) on screen, like a canvas.
GameObject& MakeRoot(Scene& scene) {
    auto& root = scene.CreateObject("root");
    root.Transform().SetSizeDelta({1000, 2000});
    root.Transform().SetAnchoredPosition({500, 1000});
    return root;
}

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace

TEST(RectTransform, StretchedAndPointAnchorsWithPivots) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 world;  // pivot on screen
    };
    // With equal anchors sizeDelta is the size itself; with anchors apart it is added to the
    // distance between them, so 1000 - 20 = 980 for the stretched case. In the second case the
    // anchor lies at (0, 2000) on screen, and moving by (10, -20) puts the pivot at (10, 1980).
    const Case cases[] = {
        // Centred point anchor, centred pivot.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {500, 1000}},
        // Top-left point anchor, top-left pivot, moved in by 10 / down by 20.
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, {0, -100, 200, 100}, {10, 1980}},
        // Full stretch with 10-unit margins.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-490, -990, 980, 1980}, {500, 1000}},
        // Horizontal stretch along the bottom, pivot at bottom centre, 50 up.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 120}, {-500, 0, 1000, 120}, {500, 50}},
    };
    for (const auto& c : cases) {
        Scene scene;
        auto& child = MakeRoot(scene).CreateChild("c");
        auto& t = child.Transform();
        t.SetAnchors(c.anchorMin, c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetSizeDelta(c.sizeDelta);
        t.SetAnchoredPosition(c.anchored);
        EXPECT_EQ(t.GetRect(), c.rect);
        ExpectNear(t.Position().XY(), c.world);
    }
}

TEST(RectTransform, OffsetsScaleRotationAndScreenConversion) {
    Scene scene;
    auto& root = MakeRoot(scene);
    auto& child = root.CreateChild("c");
    auto& t = child.Transform();
    t.SetAnchors({0, 0}, {1, 1});
    t.SetOffsetMin({10, 20});
    t.SetOffsetMax({-30, -40});
    // The offsets are distances from the anchored corners: 1000 - 10 - 30 = 960 wide and 2000 - 20
    // - 40 = 1940 high.
    EXPECT_EQ(t.GetRect().width, 960);
    EXPECT_EQ(t.GetRect().height, 1940);
    ExpectNear(t.OffsetMin(), {10, 20});
    ExpectNear(t.OffsetMax(), {-30, -40});

    root.Transform().SetLocalScale({2, 2, 1});
    root.Transform().SetLocalEulerZ(90);
    auto& dot = root.CreateChild("dot");
    dot.Transform().SetAnchoredPosition({100, 0});
    // Rotated 90 degrees and doubled: (100, 0) lands 200 above the root's pivot.
    ExpectNear(dot.Transform().Position().XY(), {500, 1200});
    ExpectNear(dot.Transform().ScreenToLocal({500, 1200}), {0, 0});
    ExpectNear(dot.Transform().LossyScale(), {2, 2});
}

TEST(RectTransform, ReparentKeepsWorldPositionAndSizeChangesNotify) {
    Scene scene;
    auto& root = MakeRoot(scene);
    auto& a = root.CreateChild("a");
    a.Transform().SetAnchoredPosition({-300, 0});
    auto& b = root.CreateChild("b");
    b.Transform().SetAnchoredPosition({300, 400});
    b.Transform().SetLocalScale({0.5f, 0.5f, 1});
    auto& item = a.CreateChild("item");
    item.Transform().SetAnchoredPosition({10, 10});
    Vector2 before = item.Transform().Position().XY();
    // True keeps the place on screen, so the local values must change. The item at (210, 1010)
    // goes under b at (800, 1400) with scale 0.5, which gives it a local position of (-1180, -780)
    // and a local scale of 2.
    item.SetParent(&b, true);
    ExpectNear(item.Transform().Position().XY(), before);
    ExpectNear(item.Transform().LossyScale(), {1, 1});
    // False keeps the local values instead, so the scale of 2 from the previous move is still
    // there.
    item.SetParent(&a, false);
    EXPECT_NEAR(item.Transform().LocalScale().x, 2.0f, 1e-4f);

    auto& stretched = root.CreateChild("s");
    stretched.Transform().SetAnchors({0, 0}, {1, 1});
    stretched.Transform().SetSizeDelta({0, 0});
    // Added after the setup, so the count covers only what happens to the root from here on.
    auto& watcher = stretched.AddComponent<SizeWatcher>();
    root.Transform().SetSizeDelta({800, 2000});
    EXPECT_EQ(watcher.changes, 1);
    // The child stretches with a sizeDelta of zero, so it takes the root's new width as it is.
    EXPECT_EQ(stretched.Transform().Width(), 800);
    root.Transform().SetAnchoredPosition({0, 0});
    EXPECT_EQ(watcher.changes, 1) << "moving is not resizing";
}

TEST(RectTransform, InsetFromParentEdge) {
    Scene scene;
    auto& root = MakeRoot(scene);
    auto& t = root.CreateChild("c").Transform();
    t.SetPivot({0.5f, 0.5f});
    // Each call places one axis and must leave the other alone. The top edge lies at 2000 - 100 =
    // 1900 and the bottom at 1900 - 300 = 1600; across, the rectangle runs from 50 to 250.
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 300);
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 50, 200);
    auto corners = t.GetWorldCorners();
    ExpectNear(corners[1], {50, 1900});   // top left
    ExpectNear(corners[3], {250, 1600});  // bottom right
}
