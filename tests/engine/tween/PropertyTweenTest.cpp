/*
 * Runs tweens on positions, scale, rotation, colours, alphas, plain floats and paths, and compares
 * what the target shows after a counted number of frames. The usual frame is 1/8 s, so a 0.25 s
 * tween ends on its second frame and a 0.5 s tween on its fourth. Tweens are made first, and
 * values change only as the scene's frames advance. The path test uses 1/60 s frames instead and
 * compares the walk with a separately built reference path.
 */
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

// Compares by component, for positions that went through a parent's transform and may carry
// rounding. Values a tween writes directly are compared exactly elsewhere.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TweenTest, TransformTweensReachTheirTargets) {
    GameObject& parent = Make("parent");
    parent.Transform().SetAnchoredPosition({200, -50});
    parent.Transform().SetLocalScale({2, 2, 1});
    RectTransform& rect = Make("o", &parent).Transform();
    // The parent's scale of 2 halves the x and y offsets in local space: 300 becomes 150 and 400
    // becomes 200, while z keeps 7.
    Vector3 world = parent.Transform().Position() + Vector3{300, 400, 7};
    Tweens::Move(rect, world, 0.25f);
    Frames(2);
    ExpectNear(rect.Position(), world);
    EXPECT_FLOAT_EQ(rect.LocalPosition().x, 150) << "world offset 300 under a parent scaled by 2";

    Tweens::LocalMove(rect, {10, 20, 3}, 0.25f);
    Tweens::AnchorMove(Make("a", &parent).Transform(), {5, 6}, 0.25f);
    // A single number scales all three axes, so z ends at 3 too.
    Tweens::Scale(rect, 3, 0.25f);
    Tweens::Rotate(rect, 450, 0.25f).SetEase(Ease::Linear);
    Frames(1);
    // One frame is half of 0.25 s, so a linear turn to 450 stands at 225. Wrapping the target to
    // 90 would give 45 here.
    EXPECT_FLOAT_EQ(rect.LocalEulerZ(), 225) << "degrees are not wrapped";
    Frames(1);
    EXPECT_EQ(rect.LocalPosition(), (Vector3{10, 20, 3}));
    EXPECT_EQ(scene.FindObject("a")->Transform().AnchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(rect.LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(rect.LocalEulerZ(), 450);
}

TEST_F(TweenTest, FadesAndColours) {
    GameObject& object = Make("o");
    auto& graphic = object.AddComponent<Graphic>();
    auto& group = object.AddComponent<CanvasGroup>();
    graphic.SetColor({1, 0.5f, 0, 1});
    group.SetAlpha(0);
    Tweens::Fade(graphic, 0, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 1, 0.5f).SetEase(Ease::InOutQuad);
    Frames(2);
    // Two of four frames are half the run. Linear and InOutQuad both give 0.5 there, so both
    // alphas read 0.5 although one falls and the other rises.
    EXPECT_EQ(graphic.Color(), (Color{1, 0.5f, 0, 0.5f})) << "a fade leaves the other channels alone";
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    // The fade must write only alpha into whatever colour is current. If it had stored the whole
    // colour at its start, the next frame would bring the old red back.
    graphic.SetColor({0, 1, 0, graphic.Color().a});  // recoloured while fading
    Frames(2);
    EXPECT_EQ(graphic.Color(), (Color{0, 1, 0, 0}));
    EXPECT_EQ(group.Alpha(), 1);

    // Overshooting eases keep colours and alphas inside 0..1.
    std::vector<Color> seen;
    // From {0, 1, 0, 0} the eased value passes 1 at half time (about 1.088), which unclamped would
    // push red above 1 and green below 0.
    Tweens::ColorTo(graphic, {1, 0, 1, 1}, 0.5f).SetEase(Ease::OutBack).OnUpdate([&] {
        seen.push_back(graphic.Color());
    });
    Tweens::Fade(group, 0, 0.5f).SetEase(Ease::InBack);
    Frames(4);
    // Four updates for four frames, so the samples include the overshoot and the final value.
    ASSERT_EQ(seen.size(), 4u);
    for (const Color& c : seen) {
        for (float channel : {c.r, c.g, c.b, c.a}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 1);
        }
    }
    EXPECT_EQ(seen.back(), (Color{1, 0, 1, 1}));
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(TweenTest, FloatHandsEveryStepToItsCallback) {
    std::vector<float> values;
    auto tween =
        Tweens::Float(scene, 200, 700, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    // Making the tween does not call the callback; the first value comes with the first frame.
    EXPECT_TRUE(values.empty());
    Frames(5);
    // Each frame is a quarter of 0.5 s and adds 500 / 4 = 125. The fifth frame adds no value
    // because the tween has already ended.
    EXPECT_EQ(values, (std::vector<float>{325, 450, 575, 700}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PathPassesThroughItsPointsAtTheRightTimes) {
    GameObject& parent = Make("parent");
    parent.Transform().SetAnchoredPosition({-300, 120});
    RectTransform& rect = Make("o", &parent).Transform();
    Vector3 start{40, -20, 0};
    rect.SetLocalPosition(start);
    const std::vector<Vector3> points = {{-206, -11, 0}, {380, 540, 4}, {500, 100, 0}};
    std::vector<Vector3> all = points;
    // The tween's path begins at the object's own position, so the reference needs the start in
    // front. This shifts the indices: points[i] is point i + 1 of the reference.
    all.insert(all.begin(), start);
    CatmullRomPath reference(all, PathType::CatmullRom, 10);
    constexpr float duration = 1.2f;
    constexpr float dt = 1.0f / 60;
    // Local mode, linear: point i is passed at duration * FractionAt(i).
    Tweens::Path(rect, points, duration, PathType::CatmullRom, PathMode::Local, 10).SetEase(Ease::Linear);
    std::vector<Vector3> trail;
    // 72 frames of 1/60 s make up the 1.2 s duration.
    for (int frame = 0; frame < 72; ++frame) {
        scene.Frame(dt);
        trail.push_back(rect.LocalPosition());
    }
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        double at = duration * reference.FractionAt(i + 1);
        // For example, a point due at 0.5 s gives 30 - 1 = 29, and trail[29] is the position after
        // 30 frames. The last point is due at about frame 72, so the index after it would run past
        // the trail; the min calls hold it at the last entry.
        size_t before = size_t(at / dt) - 1;  // trail[k] is the position at (k + 1) dt
        Vector3 a = trail[std::min(before, trail.size() - 1)];
        Vector3 b = trail[std::min(before + 1, trail.size() - 1)];
        // The point lies on the way between the two frames around its time.
        float step = Vector3::Distance(a, b);
        // The two distances add up to the step only if the point lies on the straight line between
        // both positions. The extra 0.5 allows for the curve's bend between frames.
        EXPECT_LE(Vector3::Distance(a, points[i]) + Vector3::Distance(points[i], b), step + 0.5f);
    }
    EXPECT_EQ(rect.LocalPosition(), points.back()) << "ends exactly on the last point";

    // World mode: the same points taken as screen positions.
    Vector3 worldStart = rect.Position();
    // Two legs of 100 units each at linear speed: two of the four frames reach the corner, the
    // other two the end.
    Tweens::Path(rect, {worldStart + Vector3{100, 0, 0}, worldStart + Vector3{100, 100, 0}}, 0.5f,
                 PathType::Linear, PathMode::World)
        .SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(rect.Position(), worldStart + Vector3{100, 0, 0});
    Frames(2);
    ExpectNear(rect.Position(), worldStart + Vector3{100, 100, 0});
}

TEST_F(TweenTest, PathEasesTheWalk) {
    RectTransform& rect = Make("o").Transform();
    rect.SetLocalPosition({0, 0, 0});
    // InQuad gives 0.25 at half time, and a quarter of the 200 unit walk is 50. The ease applies
    // to the whole path; applied to each leg on its own, it would already have reached the first
    // point at 100.
    Tweens::Path(rect, {{100, 0, 0}, {200, 0, 0}}, 1, PathType::CatmullRom, PathMode::Local)
        .SetEase(Ease::InQuad);
    Frames(4);
    EXPECT_NEAR(rect.LocalPosition().x, 50, 1e-3f) << "a quarter of the way at half time";
}
