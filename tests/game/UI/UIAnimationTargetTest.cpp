/*
 * Tests what an animation touches: the property it reads and writes, the components it needs or
 * adds, and how several animations share one object. The shortcuts keep one animation per object
 * and type and set it up anew on each call. Removal marks an animation at once but takes it off
 * the object by the next frame, so several tests step once before counting components. Groups are
 * picked by id on one object, without its children.
 */
#include <gtest/gtest.h>

#include "engine/core/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/game/UI/UIAnimationFixture.h"

using Ferlo::UIAnimation;
using Type = UIAnimation::Type;

namespace {

class UIAnimationTarget : public UIAnimationFixture {};

struct PropertyCase {
    const char* name;
    Type type;
};

class UIAnimationProperty : public UIAnimationFixture, public testing::WithParamInterface<PropertyCase> {
  protected:
    // Every property the numeric types can write, in one list.
    static std::vector<float> Read(const engine::RectTransform& t) {
        // The order must match the numeric values of UIAnimation::Type, since the tests use the
        // type as an index into this list. Moving an entry would make them look at the wrong
        // property.
        return {t.AnchoredPosition().x, t.AnchoredPosition().y, t.LocalScale().x, t.LocalScale().y,
                t.LocalEulerZ(),        t.SizeDelta().x,        t.SizeDelta().y};
    }
};

TEST_P(UIAnimationProperty, WritesItsPropertyAndNothingElse) {
    engine::RectTransform& t = target.Transform();
    // The values differ from each other and from the 9 written below, so a write to a wrong
    // property shows up as a difference.
    t.SetAnchoredPosition({1, 2});
    t.SetLocalScale({3, 4, 1});
    t.SetLocalEulerZ(5);
    t.SetSizeDelta({6, 7});
    std::vector<float> expected = Read(t);
    expected[size_t(GetParam().type)] = 9;

    // The `false` asks for the given start value, 0, instead of the current one. Half a second is
    // two frames, so the run ends exactly on 9.
    UIAnimation& a = UIAnimation::CreateAnimation(GetParam().type, target, false, 0, 9, 0.5f);
    a.Play(false);
    Step(2);
    EXPECT_EQ(Read(t), expected);
}

TEST_P(UIAnimationProperty, ReadsTheCurrentValueOfTheSameProperty) {
    engine::RectTransform& t = target.Transform();
    t.SetAnchoredPosition({10, 10});
    t.SetLocalScale({10, 10, 1});
    t.SetLocalEulerZ(10);
    t.SetSizeDelta({10, 10});
    // With `true` the start comes from the object and the 0 is ignored: halfway from 10 to 20 is
    // 15, while a start at 0 would give 10.
    UIAnimation& a = UIAnimation::CreateAnimation(GetParam().type, target, true, 0, 20, 1);
    a.Play(false);
    Step(2);
    EXPECT_FLOAT_EQ(Read(t)[size_t(GetParam().type)], 15);
}

// Lists the types that Read covers. A new numeric type needs a row here and an entry in Read at
// its own index.
INSTANTIATE_TEST_SUITE_P(
    Types, UIAnimationProperty,
    testing::Values(PropertyCase{"PositionX", Type::PositionX}, PropertyCase{"PositionY", Type::PositionY},
                    PropertyCase{"ScaleX", Type::ScaleX}, PropertyCase{"ScaleY", Type::ScaleY},
                    PropertyCase{"RotationZ", Type::RotationZ}, PropertyCase{"Width", Type::Width},
                    PropertyCase{"Height", Type::Height}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIAnimationTarget, ColourBlendsClampedFromTheGraphic) {
    auto& graphic = target.AddComponent<engine::Graphic>();
    graphic.SetColor({1, 0, 0, 1});
    UIAnimation& a = UIAnimation::Color(graphic, {0, 0, 1, 0}, 1);
    a.style = UIAnimation::Style::Custom;
    // At half time the curve reaches 2. Clamped to 1 this is already the end colour, so the blend
    // arrives early and stays there.
    a.animationCurve = engine::AnimationCurve{{0, 0.5f, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}};
    a.Play(false);
    // This shortcut takes only an end colour; the start is in `fromColor` by the time Play
    // returns.
    EXPECT_EQ(a.fromColor, (engine::Color{1, 0, 0, 1})) << "the current colour is the start";
    Step(2);
    EXPECT_EQ(graphic.Color(), (engine::Color{0, 0, 1, 0})) << "an overshooting curve is clamped for colours";
    Step(2);
    EXPECT_EQ(graphic.Color(), (engine::Color{0, 0, 1, 0}));
}

// Play neither throws nor adds a Graphic: it logs an error that names the object and leaves the
// animation idle.
TEST_F(UIAnimationTarget, ColourWithoutAGraphicIsRefusedAndStaysIdle) {
    UIAnimation& a = UIAnimation::CreateColorAnimation(target, false, {}, {0, 0, 0, 1}, 1);
    a.Play(false);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error,
                                  "[UIAnimation] Cannot play Color animation on GameObject Target: "
                                  "There is no Graphic component."));
}

TEST_F(UIAnimationTarget, AlphaAddsANonBlockingCanvasGroupAndRemovesItWithItself) {
    UIAnimation& a = UIAnimation::Alpha(target, 1, 0, 0.5f);
    a.Play(false);
    auto* group = target.GetComponent<engine::CanvasGroup>();
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(group, nullptr);
    // The group exists only for fading, so it must not start to block touches on the object.
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(a.canvasGroupAdded);
    Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Step();
    // The second frame ends the run, and the group goes together with the animation that added it.
    // From here on `a` and `group` are no longer valid.
    EXPECT_EQ(target.GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(target.GetComponent<UIAnimation>(), nullptr);
}

TEST_F(UIAnimationTarget, AlphaUsesAnExistingCanvasGroupAndLeavesIt) {
    auto& group = target.AddComponent<engine::CanvasGroup>();
    // The shortcut without a start value reads it from the group: 0.8 down to 0 is 0.4 after one
    // of two frames.
    group.SetAlpha(0.8f);
    UIAnimation& a = UIAnimation::Alpha(target, 0, 0.5f);
    a.Play(false);
    Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
    Step(2);
    // The animation removes itself, but not a group it did not add, and the group's own settings
    // stay as they were.
    EXPECT_EQ(target.GetComponent<engine::CanvasGroup>(), &group);
    EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(UIAnimationTarget, OneAnimationPerKindIsRetargeted) {
    UIAnimation& first = UIAnimation::PositionX(target.Transform(), 0, 10, 1);
    first.style = UIAnimation::Style::EaseIn;
    // The same object and type give back the first animation with a new target, so references held
    // by earlier callers now describe the new run. Another type gets an animation of its own.
    UIAnimation& again = UIAnimation::PositionX(target.Transform(), 5, 1);
    UIAnimation& other = UIAnimation::PositionY(target.Transform(), 5, 1);
    EXPECT_EQ(&first, &again);
    EXPECT_NE(&first, &other);
    EXPECT_TRUE(again.useCurrentFrom);
    EXPECT_EQ(again.toValue, 5);
    // A caller that needs a certain style has to set it, since an earlier caller's choice may
    // still be in place.
    EXPECT_EQ(again.style, UIAnimation::Style::EaseIn) << "settings the caller does not set are kept";
}

TEST_F(UIAnimationTarget, RemovedAnimationIsNotHandedOutAgain) {
    UIAnimation& first = UIAnimation::PositionX(target.Transform(), 0, 10, 1);
    UIAnimation::DestroyAllAnimations(target);
    // Marked but not yet taken away, so `first` can still be read, and the next shortcut has to
    // pass it over. Reusing it would hand out an animation that vanishes with the next frame.
    EXPECT_TRUE(first.isDestroyed);
    UIAnimation& fresh = UIAnimation::PositionX(target.Transform(), 0, 10, 1);
    EXPECT_NE(&fresh, &first);
    Step();
    EXPECT_EQ(target.GetComponents<UIAnimation>().size(), 1u);
}

TEST_F(UIAnimationTarget, GroupsByIdOnTheObjectOnly) {
    engine::GameObject& child = target.CreateChild("Child");
    // The return type is written out because a lambda would otherwise return a copy, and the tests
    // need the component on the object.
    auto add = [](engine::GameObject& o, const char* id, Type type) -> UIAnimation& {
        auto& a = o.AddComponent<UIAnimation>();
        a.id = id;
        a.type = type;
        a.toValue = 10;
        a.duration = 1;
        return a;
    };
    UIAnimation& showX = add(target, "show", Type::PositionX);
    UIAnimation& showY = add(target, "show", Type::PositionY);
    UIAnimation& hide = add(target, "hide", Type::ScaleX);
    UIAnimation& childShow = add(child, "show", Type::PositionX);
    // The result follows the order in which the components were added, and the child's animation
    // with the same id is left out.
    EXPECT_EQ(UIAnimation::GetAnimationsById(target, "show"), (std::vector<UIAnimation*>{&showX, &showY}));

    UIAnimation::PlayAllById(target, "show");
    EXPECT_TRUE(showX.IsPlaying() && showY.IsPlaying());
    EXPECT_FALSE(hide.IsPlaying());
    EXPECT_FALSE(childShow.IsPlaying());
    UIAnimation::StopAllById(target, "show");
    EXPECT_FALSE(showX.IsPlaying() || showY.IsPlaying());
}

TEST_F(UIAnimationTarget, PooledObjectResetRemovesLeftoverAnimations) {
    UIAnimation::Alpha(target, 0, 1).Play(false);
    UIAnimation::ScaleX(target.Transform(), 2, 1).Play(false);
    UIAnimation::DestroyAllAnimations(target);
    // Removal completes within this frame. The CanvasGroup that the alpha animation had added goes
    // too, so the object comes out as it was before.
    Step();
    EXPECT_TRUE(target.GetComponents<UIAnimation>().empty());
    EXPECT_EQ(target.GetComponent<engine::CanvasGroup>(), nullptr);
}

}  // namespace
