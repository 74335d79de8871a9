/*
 * Follows the banner's text, vertical scale and active flag through simulated time. The fixture
 * builds a canvas with a hidden banner and its text object; a test then shows, replaces or hides a
 * line and samples the state at chosen moments before, during and after each movement. A scale of
 * 1 is fully open and 0 is shrunk to nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Manager/InfoBanner.h"

namespace {

// The strip above the wheel: short notices that go by themselves, guide lines that stay until replaced or
// hidden. It grows and shrinks vertically.
class InfoBannerTest : public testing::Test {
  protected:
    InfoBannerTest() {
        engine::GameObject& object = h.GetScene().CreateObject("InfoBanner", &h.CreateCanvas());
        object.Transform().SetSizeDelta({860, 92});
        banner = &object.AddComponent<Ferlo::InfoBanner>();
        engine::GameObject& text = h.GetScene().CreateObject("Text", &object);
        banner->info = &text.AddComponent<engine::Text>();
        // The banner starts out inactive, so the Active checks prove that the show calls switch it
        // on themselves.
        object.SetActive(false);
        h.Step();
    }

    float Height() const { return banner->Transform().LocalScale().y; }
    bool Active() const { return banner->GetGameObject().ActiveSelf(); }
    std::string Text() const { return banner->info->GetText(); }

    engine::Harness h;
    Ferlo::InfoBanner* banner = nullptr;
};

TEST_F(InfoBannerTest, ANoticeStaysReadableForItsPauseThenGoes) {
    banner->ShowBannerInfo("Word Found");
    EXPECT_TRUE(Active());
    EXPECT_EQ(Text(), "Word Found");
    h.StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(Height(), 1);
    // At 1.05 s the notice is partly shrunk; at 1.45 s it has gone.
    h.StepSeconds(0.3f);
    EXPECT_LT(Height(), 1);
    EXPECT_GT(Height(), 0);
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Active());
    // The scale is back at 1 although the banner is hidden, so a later notice does not open with
    // zero height.
    EXPECT_FLOAT_EQ(Height(), 1) << "ready for the next notice";
}

TEST_F(InfoBannerTest, AGuideLineGrowsAfterItsDelayAndStays) {
    banner->ShowInfoBannerLongTime("Swipe the word WON", 0.3f);
    EXPECT_TRUE(Active());
    EXPECT_EQ(Text(), "Swipe the word WON");
    // Still inside the 0.3 s delay. The next sample, at 0.55 s, catches the line while it grows.
    h.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Height(), 0) << "nothing of it shows before it grows";
    h.StepSeconds(0.3f);
    EXPECT_GT(Height(), 0);
    EXPECT_LT(Height(), 1);
    h.StepSeconds(3);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Height(), 1);
}

TEST_F(InfoBannerTest, TheNextSwipeLineReplacesTheCurrentOne) {
    banner->ShowInfoBannerLongTime("Swipe the word WON", 0);
    h.StepSeconds(1);
    // Capturing starts after the first line is up, so the message found below comes from the
    // replacement.
    engine::LogCapture log;
    banner->ShowNextSwipeGuide("Swipe the word OWN ");
    h.StepSeconds(0.15f);
    EXPECT_EQ(Text(), "Swipe the word WON") << "the old line shrinks away first";
    EXPECT_LT(Height(), 1);
    h.StepSeconds(0.2f);
    // At 0.35 s the text has changed while the height is 0, so the swap itself is not seen.
    EXPECT_EQ(Text(), "Swipe the word OWN ");
    EXPECT_TRUE(log.Contains("text:  Swipe the word OWN "));
    EXPECT_FLOAT_EQ(Height(), 0);
    h.StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(Height(), 1);
}

TEST_F(InfoBannerTest, HidingShrinksTheLineAfterAPauseAndLeavesTheBannerActive) {
    banner->ShowInfoBannerLongTime("Click this button to shuffle the letter.", 0);
    h.StepSeconds(1);
    banner->HideInfoBanner();
    h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Height(), 1);
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Height(), 0);
    // Unlike a notice, a hidden guide line leaves the object active; only its zero height makes it
    // invisible.
    EXPECT_TRUE(Active());
}

// A guide line that arrives while a notice is going away stays: the notice's end no longer hides the banner.
TEST_F(InfoBannerTest, AGuideLineOverAGoingNoticeStays) {
    banner->ShowBannerInfo("Word Found");
    // The notice is still active at this point, with its own hiding yet to finish.
    h.StepSeconds(1);
    banner->ShowInfoBannerLongTime("Swipe the word WON", 0);
    // Well past the moment when the notice would have switched the banner off, so a hide left
    // pending would show up here.
    h.StepSeconds(2);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Height(), 1);
    EXPECT_EQ(Text(), "Swipe the word WON");
}

}  // namespace
