/*
 * Drives an Animator through a small state machine and reads the outcome from the objects its
 * clips animate. The fixture builds a Deco object with a Light child and gives the animator an
 * Idle and a Flash state; tests then set triggers or call Play, step the harness in quarter
 * seconds, and compare alpha, scale and state name. Play and Rebind change the state at once,
 * whereas a trigger is acted on in the next step. Tests that need other clips swap in their own
 * controller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/CanvasGroup.h"
#include "engine/fx/Animator.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

// Exact in binary, so four steps add up to exactly the one second the flash lasts.
constexpr float Quarter = 0.25f;
using Property = AnimationClip::Property;

// A decoration as the level-complete popup has them: an idle state and a one-second flash of a child
// ("Light": alpha 0 -> 1 and scale 1 -> 2) that a trigger starts and that returns to idle when it ends.
std::shared_ptr<AnimatorController> FlashController() {
    auto flash = std::make_shared<AnimationClip>(1.0f);
    flash->Add("Light", Property::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, 1, 1))
        .Add("Light", Property::Scale, AnimationCurve::Linear(0, 1, 1, 2));
    auto controller = std::make_shared<AnimatorController>();
    // The first state added is the one the animator starts in. A null clip drives nothing, and the
    // transition with an empty trigger name is the exit taken when the clip ends.
    controller->AddState("Idle", nullptr)
        .AddState("Flash", flash)
        .AddTransition("Idle", "PlayFlash", "Flash")
        .AddTransition("Flash", "", "Idle");
    return controller;
}

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        // The batch lasts until the constructor returns, so the controller is in place before the
        // objects come to life.
        Scene::LoadBatch batch(h.GetScene());
        auto& root = h.GetScene().CreateObject("Deco");
        light = &root.CreateChild("Light");
        group = &light->AddComponent<CanvasGroup>();
        // Different from both ends of the flash (0 and 1), so an untouched or restored alpha can
        // be told from an animated one.
        group->SetAlpha(0.3f);
        animator = &root.AddComponent<Animator>();
        animator->SetController(FlashController());
    }

    Harness h;
    GameObject* light = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheFirstStateAndLeavesItOnTrigger) {
    h.Step(2, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f) << "the idle state drives nothing";

    // The next step both takes the transition and advances the new clip: 0.25 s of the one-second
    // flash gives alpha 0.25 and scale 1 + 0.25 = 1.25.
    animator->SetTrigger("PlayFlash");
    h.Step(1, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Flash");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(light->Transform().LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(light->Transform().LocalScale().y, 1.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);

    // Reaches 0.25 + 0.75 = 1 s. The clip's end is applied before the exit to Idle, which is why
    // alpha reads 1 and not the 0.75 of the step before.
    h.Step(3, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the clip ended and the exit transition was taken";
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "the clip's last values stay";
    // A trigger that was still set would start Flash again in the first of these steps.
    h.Step(4, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the trigger was used up";
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesIt) {
    auto controller = std::make_shared<AnimatorController>(*FlashController());
    // Added last, so Idle remains the first state.
    controller->AddState("Closed", nullptr).AddTransition("Closed", "Open", "Idle");
    animator->SetController(controller);
    animator->Play("Flash");
    // The flash stands at 0.25 s here, at 0.5 s after the next step and at 1 s after the two that
    // follow. It then exits to Idle, and the waiting trigger is taken one step later, not in the
    // step that ended the clip.
    h.Step(1, Quarter);
    animator->SetTrigger("PlayFlash");  // Flash has no transition on it
    h.Step(1, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Flash");
    h.Step(2, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    h.Step(1, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Flash") << "the pending trigger fired once Idle could use it";

    animator->ResetTrigger("PlayFlash");
    // Back in Idle, the one state that reacts to PlayFlash, so that staying there proves the
    // trigger was withdrawn before the step.
    animator->Play("Idle");
    animator->SetTrigger("PlayFlash");
    animator->ResetTrigger("PlayFlash");
    h.Step(1, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, PlayByNameFromANormalisedTime) {
    // The second argument is the layer, the third the starting point as a share of the clip: 0.5
    // plus a 0.25 s step gives alpha 0.75.
    animator->Play("Flash", 0, 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Flash");
    h.Step(1, Quarter);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);

    // Playing the state that is already current restarts it; had the call been ignored, alpha
    // would reach 1 instead of 0.25.
    animator->Play("Flash", 0, 0);  // again from its start, as a board cell replays its reveal
    h.Step(1, Quarter);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndIgnored) {
    animator->Play("Flash");
    // The failed call must leave the running state alone, so a valid one is started first.
    animator->Play("Nope");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "[Animator] Deco has no state named \"Nope\""));
    EXPECT_EQ(animator->CurrentState(), "Flash");
}

TEST_F(AnimatorTest, RebindRestoresTheValuesAndTheFirstState) {
    animator->SetTrigger("PlayFlash");
    h.Step(2, Quarter);
    ASSERT_FLOAT_EQ(group->Alpha(), 0.5f);
    animator->SetTrigger("PlayFlash");  // pending: Flash does not use it
    // Takes effect without a step: the alpha of 0.3 and the scale of 1 from before the flash are
    // back immediately.
    animator->Rebind();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(light->Transform().LocalScale().x, 1);
    // A surviving trigger would move Idle to Flash in this step.
    h.Step(1, Quarter);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "a reset also drops pending triggers";
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    // The animator's speed alone: 2 x 0.25 s = 0.5 s into the clip.
    animator->speed = 2;
    animator->Play("Flash");
    h.Step(1, Quarter);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);

    auto controller = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>(1.0f);
    clip->Add("Light", Property::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, 1, 1));
    // Layer 0 at state speed 0.5. With the animator still at 2 the product is 1, so a
    // quarter-second step advances the clip by 0.25 s.
    controller->AddState("Slow", clip, 0, 0.5f);
    animator->SetController(controller);
    h.Step(1, Quarter);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

TEST_F(AnimatorTest, LoopingClipsWrapAndOneShotClipsHoldTheirEnd) {
    auto controller = std::make_shared<AnimatorController>();
    auto spin = std::make_shared<AnimationClip>(1.0f, true);
    // An empty path means the animator's own object; other paths are looked up among its
    // descendants.
    spin->Add("", Property::RotationZ, AnimationCurve::Linear(0, 0, 1, 360));
    auto rise = std::make_shared<AnimationClip>(0.5f);
    rise->Add("Light", Property::AnchoredPositionY, AnimationCurve::Linear(0, 0, 0.5f, 100));
    // The two states sit on layers 0 and 1, which play side by side, each with its own time.
    controller->AddState("Spin", spin).AddState("Rise", rise, 1);
    animator->SetController(controller);
    // 1.25 s in all: Spin wraps to 0.25 s, a quarter turn of 90 degrees, while Rise passed its 0.5
    // s end and holds 100 with a normalised time of 1.
    h.Step(5, Quarter);
    EXPECT_EQ(animator->CurrentState(0), "Spin");
    EXPECT_EQ(animator->CurrentState(1), "Rise");
    EXPECT_FLOAT_EQ(animator->GetGameObject().Transform().LocalEulerZ(), 90);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(0), 0.25f);
    EXPECT_FLOAT_EQ(light->Transform().AnchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(1), 1);
    // A layer without states reports an empty name.
    EXPECT_EQ(animator->CurrentState(2), "");
}

TEST_F(AnimatorTest, DrivesGraphicAlphaAndActiveFlags) {
    auto& image = light->AddComponent<Graphic>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    auto& spark = light->CreateChild("Spark");
    auto clip = std::make_shared<AnimationClip>(1.0f);
    // Spark's curve eases from 0 to 1 over 0.6 s: about 0.38 at 0.25 s, which still counts as
    // inactive, and 1 from 0.6 s on. The path Light/Missing matches no object, and the other two
    // tracks must work regardless.
    clip->Add("Light", Property::GraphicAlpha, AnimationCurve::Linear(0, 1, 1, 0))
        .Add("Light/Spark", Property::Active, AnimationCurve({{0, 0, 0, 0}, {0.6f, 1, 0, 0}}))
        .Add("Light/Missing", Property::ScaleX, AnimationCurve::Linear(0, 0, 1, 1));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    animator->SetController(controller);

    h.Step(1, Quarter);
    EXPECT_FLOAT_EQ(image.Color().a, 0.75f);
    EXPECT_FLOAT_EQ(image.Color().r, 0.2f) << "only the alpha is animated";
    EXPECT_FALSE(spark.ActiveSelf());
    h.Step(2, Quarter);
    EXPECT_TRUE(spark.ActiveSelf());
}

TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
    animator->Play("Flash");
    // No step has run since Play, so alpha is still the fixture's 0.3 and would change if the
    // hidden animator advanced.
    animator->GetGameObject().SetActive(false);
    h.Step(2, Quarter);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    animator->GetGameObject().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "showing the object starts it over";
    // Needed again, since reactivating put the animator back in Idle.
    animator->Play("Flash");
    h.Step(1, Quarter);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}
