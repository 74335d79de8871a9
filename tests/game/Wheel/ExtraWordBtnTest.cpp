/*
 * Checks the extra-word button's counter text and its sideways shake. Each test builds the wheel
 * through WheelFixture, notes the button's resting x, then steps time and measures how far the
 * button stands from there.
 */
#include <vector>

#include "WheelFixture.h"

namespace {

class ExtraWordBtnTest : public WheelFixture {
  protected:
    void SetUp() override {
        Build();
        button = parts.extraWordBtn;
        rest = X();
    }
    float X() const { return button->Transform().AnchoredPosition().x; }

    Ferlo::ExtraWordBtn* button = nullptr;
    float rest = 0;
};

TEST_F(ExtraWordBtnTest, ShowsTheCountInDecimal) {
    for (int value : {0, 7, 125}) {
        button->SetNum(value);
        EXPECT_EQ(button->numTxt->GetText(), std::to_string(value));
    }
}

TEST_F(ExtraWordBtnTest, ShakesRightLeftRightLeftAndBack) {
    button->DoShake();
    std::vector<float> xs;
    for (int m = 0; m < 5; ++m) {
        // Each move lasts about 0.05 s, so every sample falls near the end of one.
        h.StepSeconds(0.05f);
        xs.push_back(X() - rest);
    }
    const float expected[5] = {10, -10, 10, -10, 0};
    for (int m = 0; m < 5; ++m) {
        EXPECT_NEAR(xs[size_t(m)], expected[m], 1.0f) << m;
    }
    h.StepSeconds(0.1f);
    // Compared exactly: the shake must end on the stored place, since small leftovers would add up
    // over many shakes.
    EXPECT_EQ(X(), rest);
}

TEST_F(ExtraWordBtnTest, OverlappingShakesAndAHiddenButtonReturnToRest) {
    button->DoShake();
    h.StepSeconds(0.05f);
    button->StartRoutine(button->DoShakeContainer());  // as the controller starts it
    h.StepSeconds(0.12f);
    button->DoShake();
    h.StepSeconds(0.5f);
    EXPECT_EQ(X(), rest);

    button->DoShake();
    h.StepSeconds(0.05f);
    // Hidden in mid-shake, while the button stands about 10 to the right.
    button->GetGameObject().SetActive(false);
    button->GetGameObject().SetActive(true);
    h.StepSeconds(0.5f);
    EXPECT_EQ(X(), rest);
}

}  // namespace
