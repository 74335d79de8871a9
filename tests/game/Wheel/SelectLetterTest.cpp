/*
 * Checks the pill that shows the chosen letters and the animation that follows each kind of word.
 * A drag on the wheel updates the pill; on release the wheel raises OnWordSelected, and Judge
 * answers by calling the display and the extra-word button. A found or extra word leaves the pill
 * as a copy of its text, a repeated one fades, and a wrong one shakes and then fades. The tests
 * step the clock to fixed moments and read positions, alphas and the copies still alive.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"

namespace {

using engine::Vector2;

// The wheel and the chosen-letters display as the game screen wires them, with a small stand-in for the
// gameplay controller's word check: ABC is the target, CAB, FED and BED are valid extra words.
class SelectLetterTest : public WheelFixture {
  protected:
    void SetUp() override {
        Build();
        extra = parts.extraWordBtn;
        wheel->OnWordSelected.AddListener([this](const std::string& word) { Judge(word); });
        Setup("ABCDEF");
        // Starts the button's number at zero, in step with extraCount.
        extra->SetNum(0);
    }

    void Judge(const std::string& word) {
        // Tested first: otherwise a second ABC or CAB would be treated as newly found again.
        if (std::count(found.begin(), found.end(), word) > 0) {
            display->FadeOutLetterTxt();
            // A repeated target word only fades. The shake points to the button where extra words
            // are counted.
            if (word != "ABC") {
                extra->DoShake();
            }
        } else if (word == "ABC") {
            found.push_back(word);
            display->SetIfFound();
        } else if (word == "CAB" || word == "FED" || word == "BED") {
            found.push_back(word);
            // The count goes up before the flight starts, so the number is already right while the
            // word is on its way.
            extra->SetNum(++extraCount);
            display->SetIfIsExtraWord(extra->Transform());
        } else {
            display->SetIfWrong();
        }
    }

    // Enters a word by dragging across its letters (the level is ABCDEF in level order).
    void Enter(const std::string& word) {
        std::vector<size_t> letters;
        for (char c : word) {
            // CAB becomes letters 2, 0, 1. Words must use A to F without repeats, since one drag
            // takes a letter once.
            letters.push_back(size_t(c - 'A'));
        }
        DragOver(letters);
        h.Release();
    }

    engine::GameObject& Pill() const { return *display->lettersObj; }
    float PillAlpha() const { return Pill().GetComponent<engine::CanvasGroup>()->Alpha(); }
    // The outcome copies of the text, which live beside the pill.
    std::vector<engine::Text*> Copies() const {
        std::vector<engine::Text*> out;
        for (const auto& child : display->GetGameObject().Children()) {
            // An object marked for destruction can still be listed among the children, so it is
            // skipped to count live copies only.
            if (child->Name() == "SelectText" && !child->IsDestroyRequested()) {
                out.push_back(child->GetComponent<engine::Text>());
            }
        }
        return out;
    }
    engine::GameObject& ExtraButton() const { return extra->GetGameObject(); }

    Ferlo::ExtraWordBtn* extra = nullptr;
    std::vector<std::string> found;
    int extraCount = 0;
};

TEST_F(SelectLetterTest, ThePillFollowsTheSelection) {
    EXPECT_FALSE(Pill().ActiveSelf());
    DragOver({0, 1});
    EXPECT_TRUE(Pill().ActiveSelf());
    EXPECT_EQ(display->selectTxt->GetText(), "AB");
    EXPECT_EQ(display->bg->Color(), PackColor);
    // The width is read after a step, once the layout has taken in the new text.
    h.Step();
    const float twoLetters = Pill().Transform().Width();
    h.Drag(LetterPoint(2));
    h.Step();
    EXPECT_EQ(display->selectTxt->GetText(), "ABC");
    EXPECT_GT(Pill().Transform().Width(), twoLetters + 20);
    // Centred over the wheel, whatever its width.
    EXPECT_NEAR(engine::Harness::CenterOf(Pill()).x, WheelCentre().x, 0.5f);
    h.Release();

    // A theme applied to the wheel colours the pill of the next selection too.
    const engine::Color theme{0.1f, 0.6f, 0.3f, 1};
    wheel->SetLineAndLetterColor(theme);
    // Lets the animation of the word just found end before the next selection.
    h.StepSeconds(1);
    DragOver({3});
    EXPECT_EQ(display->selectTxt->GetText(), "D");
    EXPECT_EQ(display->bg->Color(), theme);
    h.Release();
}

TEST_F(SelectLetterTest, AFoundWordFloatsUpAndFades) {
    Enter("ABC");
    std::vector<engine::Text*> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // The handle turns false when the copy is destroyed, where the raw pointer would dangle.
    engine::Handle<engine::Text> copy(copies[0]);
    EXPECT_EQ(copy->GetText(), "ABC");
    // The pill's own text is made transparent, so the word is not seen twice.
    EXPECT_EQ(display->selectTxt->Color().a, 0);
    h.StepSeconds(0.25f);
    ASSERT_TRUE(copy);
    // It rose 100 units from where the pill's text stands.
    const Vector2 text = engine::Harness::CenterOf(display->selectTxt->GetGameObject());
    const Vector2 risen = engine::Harness::CenterOf(copy->GetGameObject());
    EXPECT_NEAR(risen.x, text.x, 0.5f);
    EXPECT_NEAR(risen.y, text.y + 100, 0.5f);
    EXPECT_NEAR(copy->Color().a, 0, 1e-4);
    EXPECT_NEAR(display->bg->Color().a, 0, 1e-4);
    h.StepSeconds(0.1f);
    EXPECT_FALSE(copy);
}

TEST_F(SelectLetterTest, ARepeatedWordFades) {
    Enter("ABC");
    h.StepSeconds(1);
    Enter("ABC");
    EXPECT_TRUE(Copies().empty());
    // The fade starts from a nearly opaque pill and is over 0.25 s later.
    EXPECT_GT(PillAlpha(), 0.9f);
    h.StepSeconds(0.25f);
    EXPECT_NEAR(PillAlpha(), 0, 1e-4);
}

TEST_F(SelectLetterTest, AnInvalidWordShakesThenFades) {
    Enter("BCD");
    // Movements of 0.05 s each, to -10, +10, -10, +10 and back to 0.
    std::vector<float> xs;
    for (int m = 0; m < 5; ++m) {
        // Samples the end of each movement, where the offset is at its extreme.
        h.StepSeconds(0.05f);
        xs.push_back(Pill().Transform().AnchoredPosition().x);
    }
    const float expected[5] = {-10, 10, -10, 10, 0};
    for (int m = 0; m < 5; ++m) {
        EXPECT_NEAR(xs[size_t(m)], expected[m], 1.0f) << m;
    }
    // The fade waits for the shake: after 0.25 s the pill is still fully opaque.
    EXPECT_EQ(PillAlpha(), 1);
    h.StepSeconds(0.3f);
    EXPECT_NEAR(PillAlpha(), 0, 1e-4);
    EXPECT_NEAR(Pill().Transform().AnchoredPosition().x, 0, 1e-4);
}

TEST_F(SelectLetterTest, ANewSelectionStopsTheShakeWhereItIs) {
    Enter("BCD");
    // 0.06 s is just into the second movement, so the pill is caught off centre.
    h.StepSeconds(0.06f);
    h.Press(LetterPoint(4));
    const float x = Pill().Transform().AnchoredPosition().x;
    EXPECT_NE(x, 0);
    h.StepSeconds(0.5f);
    EXPECT_EQ(Pill().Transform().AnchoredPosition().x, x);
    // The fade due after the shake must be cancelled too, or the new letter would vanish with it.
    EXPECT_EQ(PillAlpha(), 1);
    EXPECT_EQ(display->selectTxt->Color().a, 1);
    EXPECT_EQ(display->selectTxt->GetText(), "E");
    h.Release();
}

TEST_F(SelectLetterTest, AnExtraWordFliesToTheButtonAndCounts) {
    Enter("CAB");
    EXPECT_EQ(extra->numTxt->GetText(), "1");
    ASSERT_EQ(Copies().size(), 1u);
    engine::Handle<engine::Text> copy(Copies()[0]);
    EXPECT_EQ(display->selectTxt->Color().a, 0);
    const Vector2 button = engine::Harness::CenterOf(ExtraButton());
    const float startDistance = Vector2::Distance(engine::Harness::CenterOf(copy->GetGameObject()), button);
    h.StepSeconds(1.15f);
    // The copy is still flying at 1.15 s and gone at 1.25 s, which brackets the end of the flight.
    ASSERT_TRUE(copy);
    // Nearly there: the end of the flight is the button, moved by the authored offset.
    const Vector2 end = button + display->flyTargetOffset;
    EXPECT_LT(Vector2::Distance(engine::Harness::CenterOf(copy->GetGameObject()), end), startDistance * 0.2f);
    h.StepSeconds(0.1f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(ExtraButton().ActiveSelf());
}

TEST_F(SelectLetterTest, TheSecondOfTwoQuickExtraWordsReplacesTheFirstFlight) {
    Enter("CAB");
    h.StepSeconds(0.2f);
    // Copies().at(0) throws if there is no copy, instead of reading past the end.
    engine::Handle<engine::Text> first(Copies().at(0));
    Enter("FED");
    EXPECT_FALSE(first);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0]->GetText(), "FED");
    // Replacing the first flight does not lose its word: both are counted.
    EXPECT_EQ(extra->numTxt->GetText(), "2");
    h.StepSeconds(1.3f);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(SelectLetterTest, AnExtraWordEnteredAgainShakesTheButtonAndKeepsTheCount) {
    Enter("CAB");
    // Lets the first flight end, so that the button is at rest when its position is taken.
    h.StepSeconds(1.5f);
    const float rest = ExtraButton().Transform().AnchoredPosition().x;
    Enter("CAB");
    EXPECT_EQ(extra->numTxt->GetText(), "1");
    h.StepSeconds(0.05f);
    EXPECT_NEAR(ExtraButton().Transform().AnchoredPosition().x, rest + 10, 1.0f);
    h.StepSeconds(0.3f);
    // Exact equality: the shake must put the button back, or repeated words would make it drift.
    EXPECT_EQ(ExtraButton().Transform().AnchoredPosition().x, rest);
}

TEST_F(SelectLetterTest, TheFirstExtraWordWithTheButtonHiddenIsExplainedBeforeItFlies) {
    // The explanation depends on the button being hidden when the extra word is found.
    ExtraButton().SetActive(false);
    Enter("BED");
    engine::GameObject& panel = display->hintFindExtraWordTEXT->GetGameObject();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(display->mask->GetGameObject().ActiveSelf());
    EXPECT_NEAR(display->mask->Color().a, 0.5f, 1e-6);
    // The preference is already stored while the panel is open, before Continue is tapped.
    EXPECT_EQ(h.GetScene().Service<engine::Preferences>().GetInt("extraWordGuide"), 1);
    h.StepSeconds(1.0f);
    EXPECT_NEAR(panel.GetComponent<engine::CanvasGroup>()->Alpha(), 1, 1e-4);
    EXPECT_NEAR(panel.Transform().LocalScale().x, 1, 1e-3);

    // The word waits on screen while the panel is open.
    ASSERT_EQ(Copies().size(), 1u);
    engine::Handle<engine::Text> copy(Copies()[0]);
    const Vector2 waiting = copy->Transform().AnchoredPosition();
    h.StepSeconds(1.0f);
    EXPECT_EQ(copy->Transform().AnchoredPosition(), waiting);
    EXPECT_FALSE(ExtraButton().ActiveSelf());

    // Closing the panel releases the waiting word: 0.55 s later the panel is gone and the copy is
    // moving.
    h.Tap(h.Find("ContinueButton"));
    h.StepSeconds(0.55f);
    EXPECT_FALSE(panel.ActiveSelf());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->Transform().AnchoredPosition(), waiting);
    h.StepSeconds(1.25f);
    EXPECT_FALSE(copy);
    // The hidden button has been shown by the time the word has arrived.
    EXPECT_TRUE(ExtraButton().ActiveSelf());
    h.StepSeconds(0.5f);
    EXPECT_FALSE(display->mask->GetGameObject().ActiveSelf());
}

}  // namespace
