#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "game/UI/ToggleSwitch.h"
#include "scene/ToggleSwitchScene.h"

namespace {

using Ferlo::ToggleSwitch;

// The game's switch alone in the middle of the screen, recording what it tells.
class ToggleSwitchTest : public testing::Test {
  protected:
    ToggleSwitchTest() {
        {
            engine::Scene::LoadBatch batch(h.GetScene());
            toggle = &scene::BuildToggleSwitch(h.CreateCanvas(), "Switch", {0.5f, 0.5f}, {0, 0});
        }
        toggle->OnValueChanged = [this](bool on) { told.push_back(on); };
        h.Step();
    }

    // Starts in `on` without telling anyone, settled at its end.
    void StartIn(bool on) {
        toggle->SetUpToggle(on, false);
        told.clear();
    }
    float Half() const { return toggle->toggleArea->Width() / 2; }
    // A point on the track, `fraction` of the way from its centre to its right end (negative: left).
    engine::Vector2 On(float fraction) const {
        return toggle->toggleArea->LocalToScreen(toggle->toggleArea->GetRect().Center() +
                                                 engine::Vector2{fraction * Half(), 0});
    }
    float HandleX() const { return toggle->toggleBtn->AnchoredPosition().x; }
    float OnAlpha() const { return toggle->onText->Color().a; }
    float OffAlpha() const { return toggle->offText->Color().a; }
    engine::Color HandleColor() const { return toggle->handleColoredImg->Color(); }
    void Settle() { h.StepSeconds(0.5f); }
    // The switch at rest at the end of its state, looking like it.
    void ExpectAtRest(bool on, const std::string& what) const {
        EXPECT_EQ(toggle->IsOn, on) << what;
        EXPECT_FLOAT_EQ(HandleX(), on ? Half() : -Half()) << what;
        EXPECT_FLOAT_EQ(OnAlpha(), on ? 1 : 0) << what;
        EXPECT_FLOAT_EQ(OffAlpha(), on ? 0 : 1) << what;
        EXPECT_EQ(HandleColor(), on ? toggle->handleOnColor : toggle->handleOffColor) << what;
        EXPECT_FALSE(toggle->isHandleMoving) << what;
        EXPECT_FALSE(toggle->isHandleAnimating) << what;
    }

    engine::Harness h;
    ToggleSwitch* toggle = nullptr;
    std::vector<bool> told;
};

TEST_F(ToggleSwitchTest, TapsDecideByTheHalfTheyLandOn) {
    struct Case {
        bool handleMouse;
        bool startOn;
        float at;  // along the track, -1 left end .. 1 right end
        bool endsOn;
    };
    const Case cases[] = {
        // Following the finger: the release decides; a release on the side of the state changes nothing.
        {true, false, 0.5f, true},
        {true, false, -0.5f, false},
        {true, true, -0.5f, false},
        {true, true, 0.5f, true},
        // The very middle counts as the left half.
        {true, true, 0, false},
        {true, false, 0, false},
        // Not following: the press decides.
        {false, false, 0.5f, true},
        {false, true, -0.5f, false},
        {false, false, -0.5f, false},
        {false, true, 0.5f, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.handleMouse ? "following" : "not following") + ", from " +
                                 (c.startOn ? "on" : "off") + ", at " + std::to_string(c.at);
        toggle->handleMouse = c.handleMouse;
        StartIn(c.startOn);
        h.Press(On(c.at));
        if (!c.handleMouse) {
            EXPECT_EQ(toggle->IsOn, c.endsOn) << what << ": decided at the press";
        }
        h.Release();
        Settle();
        ExpectAtRest(c.endsOn, what);
        EXPECT_EQ(told, c.endsOn == c.startOn ? std::vector<bool>{} : std::vector<bool>{c.endsOn}) << what;
    }
}

TEST_F(ToggleSwitchTest, DraggedPastTheMiddleItSwitchesAndSlidesToTheEnd) {
    StartIn(false);
    h.Press(On(-1));
    h.Drag(On(0.3f));
    // Held, the handle follows the finger and the look cross-fades with it.
    EXPECT_NEAR(HandleX(), 0.3f * Half(), 0.01f);
    EXPECT_NEAR(OnAlpha(), 0.65f, 0.01f);
    EXPECT_NEAR(OffAlpha(), 0.35f, 0.01f);
    const engine::Color blend = engine::Color::Lerp(toggle->handleOffColor, toggle->handleOnColor, 0.65f);
    EXPECT_NEAR(HandleColor().b, blend.b, 0.01f);
    EXPECT_FALSE(toggle->IsOn);
    EXPECT_TRUE(told.empty());

    h.Release();
    EXPECT_TRUE(toggle->IsOn);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(toggle->isHandleAnimating);
    h.Step(3);
    EXPECT_GT(HandleX(), 0.3f * Half());
    EXPECT_LT(HandleX(), Half());
    EXPECT_GT(OnAlpha(), 0.65f);
    Settle();
    ExpectAtRest(true, "after the slide");
}

TEST_F(ToggleSwitchTest, ReleasedOnTheSideOfItsStateTheHandleSnapsBack) {
    StartIn(true);
    // Out past the middle and back again before letting go.
    h.Press(On(1));
    h.Drag(On(-0.6f));
    h.Drag(On(0.2f));
    h.Release();
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(toggle->isHandleAnimating);
    Settle();
    ExpectAtRest(true, "snapped back");
    EXPECT_TRUE(told.empty());
}

TEST_F(ToggleSwitchTest, TheHandleStaysOnTheTrack) {
    StartIn(false);
    h.Press(On(-1));
    h.Drag(On(4));
    EXPECT_FLOAT_EQ(HandleX(), Half());
    h.Drag(On(-4));
    EXPECT_FLOAT_EQ(HandleX(), -Half());
    h.Release();
    Settle();
    ExpectAtRest(false, "released beyond the left end");
}

TEST_F(ToggleSwitchTest, EverySetUpTellsTheStateAndToggleTwiceComesBack) {
    StartIn(false);
    toggle->SetUpToggle(false, false);
    EXPECT_EQ(told, std::vector<bool>{false});
    told.clear();
    toggle->Toggle();
    toggle->Toggle();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    Settle();
    ExpectAtRest(false, "toggled twice");
}

TEST_F(ToggleSwitchTest, WithoutAHandleSpeedAChangeIsAppliedAtOnce) {
    toggle->handleSpeed = 0;
    StartIn(false);
    toggle->Toggle();
    ExpectAtRest(true, "toggled");
    h.Press(On(1));
    h.Drag(On(-0.5f));
    h.Release();
    ExpectAtRest(false, "dragged off");
}

}  // namespace
