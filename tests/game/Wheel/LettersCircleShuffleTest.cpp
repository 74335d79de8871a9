/*
 * Checks how the wheel shuffles its letters: where they land, when a shuffle is refused, and how
 * it interacts with drags, new levels and the guide preferences. Tests tap the shuffle button or
 * call the wheel directly, step the clock, then compare letter positions with the circle's places.
 * A shuffle blocks drags and further shuffles for its first 0.25 s, while isAnimatingLetters is
 * set, although the letters travel slightly longer. Preferences have to be written before Build,
 * and Build has to run before Setup.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "engine/fx/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/UI/UIAnimation.h"

namespace {

using engine::Vector2;

// SetUp is not overridden here: each test calls Build itself, so that it can store preferences
// first.
class LettersCircleShuffleTest : public WheelFixture {
  protected:
    // Fixes the order a shuffle produces, for tests where a chance repeat of an order would fail
    // an expectation.
    void Seed(uint32_t seed) { h.GetScene().Service<engine::Random>().Seed(seed); }
    std::vector<Vector2> Positions() const {
        std::vector<Vector2> out;
        for (size_t i = 0; i < wheel->letterUIs.size(); ++i) {
            out.push_back(LetterPosition(i));
        }
        return out;
    }
    // Whether the letters stand on the circle's places, each place taken once.
    bool OnCircle(std::vector<Vector2> positions) const {
        std::vector<Vector2> places = wheel->CalculateLetterPositions(int(positions.size()));
        for (Vector2 p : positions) {
            auto match = std::find_if(places.begin(), places.end(),
                                      [&](Vector2 q) { return Vector2::Distance(p, q) < 0.01f; });
            if (match == places.end()) {
                return false;
            }
            // A used place is removed, so two letters on one spot fail: the second finds no match
            // left.
            places.erase(match);
        }
        return true;
    }
    // Compares index by index, unlike OnCircle: the same places in another letter order are not
    // near.
    static bool Near(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (Vector2::Distance(a[i], b[i]) > 0.01f) {
                return false;
            }
        }
        return true;
    }
    engine::GameObject& ShuffleButton() const { return parts.shuffleButton->GetGameObject(); }
    engine::Vector2 ShufflePoint() const { return engine::Harness::CenterOf(ShuffleButton()); }
    // Where the running shuffle sends each letter.
    std::vector<Vector2> Targets() const {
        std::vector<Vector2> out;
        for (size_t i = 0; i < wheel->letterUIs.size(); ++i) {
            auto& object = Letter(i).GetGameObject();
            auto* x = Ferlo::UIAnimation::GetAnimation(object, Ferlo::UIAnimation::Type::PositionX);
            auto* y = Ferlo::UIAnimation::GetAnimation(object, Ferlo::UIAnimation::Type::PositionY);
            // A letter without both moves under way is not travelling, so its present position
            // counts as its target.
            out.push_back(x && y ? Vector2{x->toValue, y->toValue} : LetterPosition(i));
        }
        return out;
    }
    // Taps shuffle and steps until the shuffle has started moving the letters.
    void TapShuffleAndStart() {
        h.Tap(ShufflePoint());
        h.StepSeconds(0.05f);
        // A failed ASSERT returns from this helper only. The calling test carries on.
        ASSERT_TRUE(wheel->isAnimatingLetters);
    }

    std::vector<std::string> words;
};

TEST_F(LettersCircleShuffleTest, ShuffleMovesTheLettersToOtherPlacesOnTheCircle) {
    Build();
    Setup("ABCDEF");
    const std::vector<Vector2> before = Positions();
    for (int round = 0; round < 5; ++round) {
        const Vector2 letter0 = LetterPosition(0);
        TapShuffleAndStart();
        h.StepSeconds(0.5f);
        EXPECT_TRUE(OnCircle(Positions())) << round;
        // Checked in each round, because a shuffle must move letter 0 away from where that round
        // began.
        EXPECT_GE(Vector2::Distance(LetterPosition(0), letter0), 1.0f) << round;
        EXPECT_FALSE(wheel->isAnimatingLetters);
    }
    EXPECT_NE(Positions(), before);
    // The ripple played.
    EXPECT_TRUE(wheel->waterWaves->ActiveSelf());
}

TEST_F(LettersCircleShuffleTest, ShuffleIsRefusedWhileAFingerIsOnTheWheel) {
    Build();
    Setup("ABCDEF");
    const std::vector<Vector2> before = Positions();
    h.Press(LetterPoint(2));
    // Called directly because the simulated finger is already holding letter 2.
    wheel->Shruff();  // a second finger on the shuffle button
    h.StepSeconds(0.6f);
    EXPECT_EQ(Positions(), before);
    h.Release();
    // A refused shuffle is not kept for later: after the release the letters still do not move.
    h.StepSeconds(0.6f);
    EXPECT_EQ(Positions(), before);
}

TEST_F(LettersCircleShuffleTest, ShuffleIsRefusedDuringTheFirstQuarterSecondOfAShuffle) {
    Build();
    Setup("ABCDEF");
    Seed(7);
    TapShuffleAndStart();
    // Read while the moves are running, before the second tap, since the targets come from the
    // animations themselves.
    const std::vector<Vector2> targets = Targets();
    h.StepSeconds(0.05f);
    h.Tap(ShufflePoint());  // still inside the first 0.25 s
    h.StepSeconds(0.6f);
    // Ending on the first shuffle's targets shows that the second tap neither redirected it nor
    // was queued behind it.
    EXPECT_TRUE(Near(Positions(), targets));

    // Once the wheel is free again a shuffle is taken.
    TapShuffleAndStart();
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Near(Positions(), targets));
}

TEST_F(LettersCircleShuffleTest, DragsWaitForTheShuffleToLetGoAndHitWhereTheLettersAre) {
    Build();
    Setup("ABCDEF");
    wheel->OnWordSelected.AddListener([this](const std::string& w) { words.push_back(w); });
    TapShuffleAndStart();
    h.DragThrough({LetterPoint(0), LetterPoint(1)});
    EXPECT_TRUE(words.empty());
    EXPECT_TRUE(wheel->selectedLetterUIs.empty());

    h.StepSeconds(0.2f);  // past 0.25 s; the letters still travel for a moment
    ASSERT_FALSE(wheel->isAnimatingLetters);
    // The points are taken while the letters are still moving, so the hit test has to use their
    // current positions, not their targets.
    h.DragThrough({LetterPoint(0), LetterPoint(1)});
    EXPECT_EQ(words, std::vector<std::string>{"AB"});
}

TEST_F(LettersCircleShuffleTest, ASingleLetterIsNeverShuffled) {
    Build();
    Setup("A");
    const Vector2 top = LetterPosition(0);
    // Even one letter goes through the animating state, though its place stays the same.
    TapShuffleAndStart();
    h.StepSeconds(0.6f);
    EXPECT_EQ(LetterPosition(0), top);
    EXPECT_NEAR(top.y, 450.0f / 2, 1e-3);
}

TEST_F(LettersCircleShuffleTest, AfterTheSwipeGuideEveryLevelStartsShuffledAtOnce) {
    // Written before Build, because the wheel already has its swipeGuided flag set when Build
    // returns.
    h.GetScene().Service<engine::Preferences>().SetInt("swipeGuided", 1);
    Build();
    ASSERT_TRUE(wheel->swipeGuided);
    // An unseeded shuffle could happen to give the unshuffled order, which the check below
    // rejects.
    Seed(3);
    Setup("ABCDEFG");
    // Placed without animation: right after the level starts the letters already stand on their places.
    EXPECT_TRUE(OnCircle(Positions()));
    EXPECT_FALSE(Near(Positions(), wheel->CalculateLetterPositions(7)));
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(
            Ferlo::UIAnimation::GetAnimation(Letter(i).GetGameObject(), Ferlo::UIAnimation::Type::PositionX),
            nullptr);
    }
}

// The parameter is whether the shuffle guide has been completed.
class ShuffleButtonAfterReleaseTest : public LettersCircleShuffleTest,
                                      public testing::WithParamInterface<bool> {};

TEST_P(ShuffleButtonAfterReleaseTest, HidesWhileSelectingAndReturnsOnlyOnceTheShuffleGuideIsDone) {
    const bool guided = GetParam();
    h.GetScene().Service<engine::Preferences>().SetInt("shuffleGuided", guided ? 1 : 0);
    Build();
    Setup("ABCD");
    EXPECT_TRUE(wheel->shuffleBtn_Bg->ActiveSelf());
    h.Press(LetterPoint(0));
    EXPECT_FALSE(wheel->shuffleBtn_Bg->ActiveSelf());
    EXPECT_FALSE(wheel->shuffleIcon->ActiveSelf());
    h.Release();
    // Without the completed guide the button stays hidden after the release, so both parts must
    // equal the parameter.
    EXPECT_EQ(wheel->shuffleBtn_Bg->ActiveSelf(), guided);
    EXPECT_EQ(wheel->shuffleIcon->ActiveSelf(), guided);
}

// Runs the test for false and true, and names the cases NotDone and Done.
INSTANTIATE_TEST_SUITE_P(ShuffleGuide, ShuffleButtonAfterReleaseTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Done" : "NotDone"; });

TEST_F(LettersCircleShuffleTest, HoldingTheShuffleButtonShowsItsHalo) {
    Build();
    Setup("ABCD");
    h.Press(ShufflePoint());
    EXPECT_TRUE(wheel->letterWaterWaves->ActiveSelf());
    h.Release();
    EXPECT_FALSE(wheel->letterWaterWaves->ActiveSelf());
}

TEST_F(LettersCircleShuffleTest, ALevelStartedMidShufflePlacesItsOwnLetters) {
    Build();
    Setup("ABCDEF");
    TapShuffleAndStart();
    Setup("UVWXYZ");  // pooled letters come back while their shuffle moves are under way
    // Starting a level ends the block at once, without waiting for the old shuffle's 0.25 s.
    EXPECT_FALSE(wheel->isAnimatingLetters);
    // Long enough for a leftover move to finish. One that was not stopped would pull a reused
    // letter off its new place.
    h.StepSeconds(0.6f);
    EXPECT_TRUE(Near(Positions(), wheel->CalculateLetterPositions(6)));
}

}  // namespace
