/*
 * Plays the letter wheel as a player would and checks what it reports and shows. Setup() deals the
 * letters, the harness supplies presses, drags and taps, and the wheel answers with one event for
 * each change of the selection and another for a submitted word. The fixture records both in
 * order, so tests can compare whole histories as well as the wheel's state, its line and the look
 * of its letters. Typed letters, tap mode, theme colours and a scaled-down canvas go through the
 * same recording.
 */
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "game/Theme/ThemeManager.h"
#include "game/UI/DrawLine.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/LoadedScene.h"

namespace {

using engine::Vector2;

// The recorded lists are not cleared between selections or by a new Setup(), so expectations cover
// everything since the test began.
class LettersCircleSelectTest : public WheelFixture {
  protected:
    void SetUp() override {
        Build();
        // Text and colour are stored together, so updates[i] and colours[i] belong to the same
        // event.
        wheel->OnSelectedLettersUpdated.AddListener([this](const std::string& s, engine::Color colour) {
            updates.push_back(s);
            colours.push_back(colour);
        });
        wheel->OnWordSelected.AddListener([this](const std::string& s) { words.push_back(s); });
    }

    // These points are in the wheel's local space: compare them with LetterPosition(), not with
    // the screen points LetterPoint() gives to the harness.
    const std::vector<Vector2>& LinePoints() const { return wheel->line->LinePoints(); }
    // Not the opposite of LooksIdle(): a letter with its disc shown but its text in the idle
    // colour is neither, so a half-done change fails both.
    bool LooksSelected(size_t i) const {
        const Ferlo::LetterBox& letter = Letter(i);
        return letter.SelectBg->GetGameObject().ActiveSelf() &&
               letter.letterText->Color() == wheel->selectLetterColor;
    }
    bool LooksIdle(size_t i) const {
        const Ferlo::LetterBox& letter = Letter(i);
        return !letter.SelectBg->GetGameObject().ActiveSelf() &&
               letter.letterText->Color() == wheel->letterColor;
    }

    std::vector<std::string> updates;
    std::vector<engine::Color> colours;
    std::vector<std::string> words;
};

TEST_F(LettersCircleSelectTest, LettersStandOnTheCircleFromTheTopCounterClockwise) {
    Setup("ABCD");
    const float r = 390.0f / 2;  // the four-letter wheel
    // Four letters stand 90 degrees apart at radius 195: A at the top, B on the left, C at the
    // bottom, D on the right.
    const Vector2 expected[4] = {{0, r}, {-r, 0}, {0, -r}, {r, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(LetterPosition(i).x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(LetterPosition(i).y, expected[i].y, 1e-3) << i;
        EXPECT_EQ(Letter(i).letterText->GetText(), std::string(1, char('A' + i)));
        EXPECT_NEAR(Letter(i).Transform().LocalScale().x, 1.1f, 1e-6);
    }
}

TEST_F(LettersCircleSelectTest, BacktrackingRemovesOnlyTheLastLetter) {
    Setup("ABCDEF");
    DragOver({0, 1, 2});
    EXPECT_EQ(wheel->MakeSelectWord(), "ABC");
    EXPECT_EQ(wheel->state, Ferlo::LettersCircle::State::Selecting);

    h.Drag(LetterPoint(1));  // back onto B
    EXPECT_EQ(wheel->MakeSelectWord(), "AB");
    EXPECT_TRUE(LooksIdle(2));
    EXPECT_EQ(LinePoints(), (std::vector<Vector2>{LetterPosition(0), LetterPosition(1)}));
    // Stepping back raises an update too, with the shortened word.
    EXPECT_EQ(updates, (std::vector<std::string>{"A", "AB", "ABC", "AB"}));

    h.Drag(LetterPoint(2));  // onto C again: it joins again, as the third letter
    EXPECT_EQ(wheel->MakeSelectWord(), "ABC");
    // The count follows the current selection: C was dropped and joined again, which makes 3, not
    // 4.
    EXPECT_EQ(wheel->letterCount, 3);

    h.Drag(LetterPoint(0));  // onto A, selected but not the one before the last: nothing changes
    EXPECT_EQ(wheel->MakeSelectWord(), "ABC");
    EXPECT_EQ(updates.back(), "ABC");
    // However the selection changes, no word goes out while the finger is down.
    EXPECT_TRUE(words.empty());

    // Letting go submits the word and then clears all traces of the selection: state, count, line
    // and the look of each letter.
    h.Release();
    EXPECT_EQ(words, std::vector<std::string>{"ABC"});
    EXPECT_EQ(wheel->state, Ferlo::LettersCircle::State::Idle);
    EXPECT_EQ(wheel->letterCount, 0);
    EXPECT_TRUE(LinePoints().empty());
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(LooksIdle(i)) << i;
    }
}

TEST_F(LettersCircleSelectTest, APressWithoutALetterRaisesNothing) {
    Setup("ABCDEF");
    h.Tap(WheelCentre());
    // A move of about 36 pixels around the centre reaches no letter, so neither an update nor an
    // empty word may come out.
    h.DragThrough({WheelCentre(), WheelCentre() + Vector2{30, -20}});
    EXPECT_TRUE(words.empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(LinePoints().empty());
    EXPECT_EQ(wheel->state, Ferlo::LettersCircle::State::Idle);

    // A drag that starts off the wheel never reaches it.
    h.DragThrough({Vector2{540, 1800}, LetterPoint(0), LetterPoint(1)});
    EXPECT_TRUE(words.empty());
}

TEST_F(LettersCircleSelectTest, TheLineRunsThroughTheSelectionToTheFinger) {
    Setup("ABCDEF");
    DragOver({0, 1});
    // Still on B: no tail.
    EXPECT_EQ(LinePoints(), (std::vector<Vector2>{LetterPosition(0), LetterPosition(1)}));
    // Towards the centre, further than the hit radius from B: the tail follows the finger.
    Vector2 finger = engine::Vector2::Lerp(LetterPoint(1), WheelCentre(), 0.6f);
    h.Drag(finger);
    // Two letters and the tail. Fatal, because index 2 is read below.
    ASSERT_EQ(LinePoints().size(), 3u);
    // The finger is a screen point while the line holds wheel-local ones, so it is converted
    // before comparing.
    Vector2 local = wheel->Transform().ScreenToLocal(finger);
    EXPECT_NEAR(LinePoints()[2].x, local.x, 1e-3);
    EXPECT_NEAR(LinePoints()[2].y, local.y, 1e-3);
    // The points are current at once, but the mesh is built from them only on a rebuild, so it is
    // read after one.
    wheel->line->RebuildIfDirty();
    EXPECT_GT(wheel->line->Mesh().CurrentIndexCount(), 0);

    h.Release();
    wheel->line->RebuildIfDirty();
    EXPECT_EQ(wheel->line->Mesh().CurrentVertCount(), 0);

    // Without tails the line stops at the last letter.
    wheel->lineTails = false;
    // The same finger position gave a third point above; with tails off it must not.
    DragOver({0, 1});
    h.Drag(finger);
    EXPECT_EQ(LinePoints(), (std::vector<Vector2>{LetterPosition(0), LetterPosition(1)}));
    h.Release();
}

TEST_F(LettersCircleSelectTest, ASelectedLetterPulsesItsRingAndKeepsItsDisc) {
    Setup("ABCDEF");
    h.Press(LetterPoint(3));
    const Ferlo::LetterBox& letter = Letter(3);
    EXPECT_TRUE(LooksSelected(3));
    EXPECT_TRUE(letter.SelectOutline->GetGameObject().ActiveSelf());
    h.StepSeconds(0.2f);
    // At 0.2 s the pulse is under way, the ring grown and partly faded; by 0.4 s it must have
    // finished.
    EXPECT_GT(letter.SelectOutline->Transform().LocalScale().x, 1.05f);
    EXPECT_LT(letter.SelectOutline->Color().a, 1.0f);
    h.StepSeconds(0.2f);
    // The pulse is over: the ring is hidden and reset for the next one.
    EXPECT_FALSE(letter.SelectOutline->GetGameObject().ActiveSelf());
    // Compared exactly: the scale has to be put back to 1, not left near it, or the next pulse
    // would start from the wrong size.
    EXPECT_EQ(letter.SelectOutline->Transform().LocalScale().x, 1.0f);
    // The disc outlasts the ring and marks the letter until the release.
    EXPECT_TRUE(LooksSelected(3));
    h.Release();
    EXPECT_TRUE(LooksIdle(3));
}

TEST_F(LettersCircleSelectTest, WheelSizeAndLetterScaleFollowTheLetterCount) {
    struct Case {
        const char* letters;
        float rectSize;
        float scale;
    };
    // Eight letters have no row of their own and take the last one.
    for (const Case& c :
         {Case{"ABC", 340, 1.15f}, Case{"ABCDEFG", 450, 0.88f}, Case{"ABCDEFGH", 450, 0.88f}}) {
        // The same wheel is set up again for each case, so a size or scale left over from the case
        // before would show.
        Setup(c.letters);
        EXPECT_EQ(wheel->Transform().Width(), c.rectSize) << c.letters;
        EXPECT_EQ(wheel->Transform().Height(), c.rectSize) << c.letters;
        EXPECT_NEAR(Letter(0).Transform().LocalScale().x, c.scale, 1e-6) << c.letters;
        // The first letter stands at the top, half the wheel's size from the centre: 170 for a
        // size of 340, 225 for 450.
        EXPECT_NEAR(LetterPosition(0).y, c.rectSize / 2, 1e-3) << c.letters;
    }
    // Falling back to the last row needs a row to fall back to: a bare wheel gives an empty
    // optional, even for three letters.
    EXPECT_FALSE(Ferlo::LettersCircle().GetScaleInfoData(3).has_value());
}

TEST_F(LettersCircleSelectTest, LettersComeBackFromThePool) {
    Setup("ABCDEF");
    // Everything the pool has made so far. Six new letters must not raise it, as the first six can
    // be used again.
    const size_t made = wheel->letterUIPool->InstantiatedObjects().size();
    Setup("UVWXYZ");
    EXPECT_EQ(wheel->letterUIPool->InstantiatedObjects().size(), made);
    EXPECT_EQ(wheel->letterUIPool->CountInUse(), 6);
    // A reused letter must carry its new text: the sixth one showed F before.
    EXPECT_EQ(Letter(5).letterText->GetText(), "Z");
    Setup("ABC");
    // Going from six letters to three hands the spare ones back, and the wheel's own list shrinks
    // with them.
    EXPECT_EQ(wheel->letterUIPool->CountInUse(), 3);
    EXPECT_EQ(wheel->letterUIs.size(), 3u);
}

TEST_F(LettersCircleSelectTest, ALevelStartedMidSelectionShowsItsLettersUnselected) {
    Setup("ABCDEF");
    DragOver({0, 1, 2});
    // The finger is still down on the old letters here, with three of them selected.
    Setup("UVWX");
    EXPECT_TRUE(wheel->selectedLetterUIs.empty());
    // Placed on the new wheel, not left where the old one had them.
    const std::vector<Vector2> places = wheel->CalculateLetterPositions(4);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LT(Vector2::Distance(LetterPosition(i), places[i]), 0.01f) << i;
    }
    EXPECT_TRUE(LinePoints().empty());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(LooksIdle(i)) << i;
        // Checked separately because LooksIdle() ignores the ring, which may have been caught in
        // mid-pulse.
        EXPECT_FALSE(Letter(i).SelectOutline->GetGameObject().ActiveSelf()) << i;
    }
    // This ends the drag begun on the old letters; neither their word nor one from the new letters
    // may be submitted.
    h.Release();
    EXPECT_TRUE(words.empty());
}

TEST_F(LettersCircleSelectTest, TheThemeColourReachesTheLineTheHighlightsAndTheSelectionsColour) {
    Setup("ABCD");
    const engine::Color theme{0.1f, 0.6f, 0.3f, 1};
    EXPECT_EQ(wheel->line->Color(), PackColor);
    // Selects and submits A before the theme colour is set, which leaves the first PackColor entry
    // in `colours`.
    h.Press(LetterPoint(0));
    h.Release();
    wheel->SetLineAndLetterColor(theme);
    EXPECT_EQ(wheel->line->Color(), theme);
    for (size_t i = 0; i < 4; ++i) {
        // Letters that are not selected take the colour as well, so it is in place when their disc
        // is next shown.
        EXPECT_EQ(Letter(i).SelectBg->Color(), theme);
        EXPECT_EQ(Letter(i).SelectOutline->Color(), theme);
    }
    DragOver({1, 2});
    h.Release();
    // One entry for each letter joined: A in the pack's colour, then B and C in the theme's. The
    // releases add none.
    EXPECT_EQ(colours, (std::vector<engine::Color>{PackColor, theme, theme})) << "the selection's colour";

    // The next level starts in its pack's colour again.
    Setup("EFG");
    h.Press(LetterPoint(0));
    h.Release();
    EXPECT_EQ(colours.back(), PackColor);
}

TEST_F(LettersCircleSelectTest, TheThemeGradientsReachTheRippleTheRimAndTheStreakEffectsItIsGiven) {
    using Bramwick::ThemeManager;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    // Wave and streak share no end colour, so swapping the two or giving one to every effect fails
    // the checks below.
    const engine::Gradient wave =
        engine::Gradient::Between(engine::Color{0, 0, 1, 1}, engine::Color{0, 1, 1, 1});
    const engine::Gradient streak =
        engine::Gradient::Between(engine::Color{1, 0, 0, 1}, engine::Color{1, 1, 0, 1});
    auto& themes = h.GetScene().CreateObject("Themes").AddComponent<ThemeManager>();
    // Ids and theme items are matched by position: item 0 is the wave and item 1 the streak, so
    // both lists must keep the same order.
    themes.ids = {{"circle-wave-gradient-color", ThemeManager::Type::Gradient},
                  {"continue-finding-word-effect", ThemeManager::Type::Gradient}};
    // The reference holds only while `themes.themes` does not grow; this test adds no further
    // theme.
    Bramwick::Theme& theme = themes.themes.emplace_back();
    theme.themeItems.resize(2);
    theme.themeItems[0].gradient = wave;
    theme.themeItems[1].gradient = streak;
    auto& lights = h.GetScene().CreateObject("Streak").AddComponent<engine::ParticleSystem>();
    auto& dots = h.GetScene().CreateObject("FloatDots").AddComponent<engine::ParticleSystem>();
    wheel->streakEffects = {&lights, &dots};

    wheel->LoadWaterWaveGrandient();
    for (engine::ParticleSystem* ps : {wheel->waterWaves->GetComponent<engine::ParticleSystem>(),
                                       wheel->edgeDots->GetComponent<engine::ParticleSystem>()}) {
        // Both ends are compared, since a flat colour could match one of them.
        EXPECT_EQ(ps->startColor.Evaluate(0), wave.Evaluate(0)) << ps->GetGameObject().Name();
        EXPECT_EQ(ps->startColor.Evaluate(1), wave.Evaluate(1)) << ps->GetGameObject().Name();
    }
    for (engine::ParticleSystem* ps : {&lights, &dots}) {
        EXPECT_EQ(ps->startColor.Evaluate(0), streak.Evaluate(0)) << ps->GetGameObject().Name();
        EXPECT_EQ(ps->startColor.Evaluate(1), streak.Evaluate(1)) << ps->GetGameObject().Name();
    }
}

TEST_F(LettersCircleSelectTest, TypedLettersTakeTheFirstFreeMatchInWheelOrder) {
    Setup("ABAC");
    // The wheel holds A at 0 and 2. The first A takes 0, the second takes 2, and the third finds
    // none free.
    EXPECT_TRUE(wheel->TypeLetter('A'));
    EXPECT_TRUE(wheel->TypeLetter('A'));
    EXPECT_FALSE(wheel->TypeLetter('A')) << "both As are taken";
    EXPECT_FALSE(wheel->TypeLetter('Z'));
    EXPECT_TRUE(LooksSelected(0));
    EXPECT_TRUE(LooksSelected(2));
    // Typing involves no finger, so the line has just the two letters and no tail.
    EXPECT_EQ(LinePoints().size(), 2u);
    EXPECT_TRUE(wheel->RemoveLastLetter());
    EXPECT_TRUE(LooksIdle(2));
    EXPECT_TRUE(wheel->TypeLetter('C'));
    // The refused A and Z raise no update; removing a letter does, which accounts for the second
    // "A".
    EXPECT_EQ(updates, (std::vector<std::string>{"A", "AA", "A", "AC"}));
    EXPECT_EQ(wheel->letterCount, 2);
    wheel->SubmitSelection();
    EXPECT_EQ(words, std::vector<std::string>{"AC"});
    EXPECT_TRUE(LooksIdle(0));
    EXPECT_TRUE(LinePoints().empty());
    // The selection is already empty, so this must be a no-op, and RemoveLastLetter() then reports
    // that it had nothing to remove.
    wheel->SubmitSelection();
    EXPECT_FALSE(wheel->RemoveLastLetter());
    EXPECT_EQ(words.size(), 1u) << "nothing selected, nothing submitted";
}

TEST_F(LettersCircleSelectTest, InTapModeADragStillFormsAWordAndTapsBuildTakeBackAndDropOne) {
    auto& settings = h.GetScene().CreateObject("settings").AddComponent<Ferlo::AccessibilitySettings>();
    settings.SetTapToSelect(true);
    Setup("ABCD");
    DragOver({0, 1, 2});
    h.Release();
    EXPECT_EQ(words, std::vector<std::string>{"ABC"}) << "a drag forms its word in tap mode too";
    h.Tap(LetterPoint(0));
    EXPECT_EQ(wheel->MakeSelectWord(), "A");
    // After a tap the selection stays open across the release, unlike after a drag, so later taps
    // can extend it.
    EXPECT_EQ(words.size(), 1u) << "lifting the finger after a tap submits nothing";
    h.Tap(LetterPoint(3));
    h.Tap(LetterPoint(1));
    EXPECT_EQ(wheel->MakeSelectWord(), "ADB");
    // From A, D, B, tapping D takes B off again, the same step back as in a drag.
    h.Tap(LetterPoint(3));  // the letter before the last
    EXPECT_EQ(wheel->MakeSelectWord(), "AD");
    // D is now the last letter, and tapping the last letter submits the word.
    h.Tap(LetterPoint(3));  // the last one again
    EXPECT_EQ(words, (std::vector<std::string>{"ABC", "AD"}));
    h.Tap(LetterPoint(2));
    // C was open as a new word; a tap that hits no letter drops it without submitting.
    h.Tap(WheelCentre());  // no letter there
    EXPECT_FALSE(wheel->HasSelection());
    EXPECT_EQ(words.size(), 2u) << "a dropped word is not submitted";

    // The switch counts from the next drag on, with no new Setup() in between.
    settings.SetTapToSelect(false);
    DragOver({1, 2});
    h.Release();
    EXPECT_EQ(words, (std::vector<std::string>{"ABC", "AD", "BC"})) << "dragging again once tap mode is off";
}

class LettersCircleScaledTest : public LettersCircleSelectTest {
  protected:
    void SetUp() override {
        // Set before the base SetUp() runs, so the wheel is built for the smaller display.
        h.SetDisplaySize(540, 960);  // the canvas scales the reference layout by one half
        LettersCircleSelectTest::SetUp();
    }
};

TEST_F(LettersCircleScaledTest, DragsSelectOnAScaledCanvas) {
    Setup("ABCDEF");
    // Letter 5 is F and the next are A and B, so the selection runs across the end of the letter
    // list.
    DragOver({5, 0, 1});
    EXPECT_EQ(wheel->MakeSelectWord(), "FAB");
    // The hit radius is in the wheel's units: half as many screen pixels here.
    h.Drag(LetterPoint(1) + Vector2{0, -wheel->selectThreshold * 0.5f - 4});
    // Three letters and the tail. The finger is half the threshold plus 4 screen pixels from B,
    // which is the threshold plus 8 in wheel units. Measured in screen pixels, any threshold above
    // 8 would still hold it on B, and there would be no tail.
    EXPECT_EQ(LinePoints().size(), 4u);
    h.Release();
    EXPECT_EQ(words, std::vector<std::string>{"FAB"});
}

}  // namespace
