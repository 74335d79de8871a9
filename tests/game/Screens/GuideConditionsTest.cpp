#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameScreensFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/fx/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "game/Effect/HintEffect.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScreen.h"

namespace Ferlo {
namespace {

// What the first-play guides decide at the start of a level, from the player's flags and progress.
class GuideConditionsTest : public GameScreensFixture {
  protected:
    LettersCircle& Wheel() const { return *Controller().lettersWheel; }
    HintEffect& Tutorial() const { return *Wheel().hintFly; }
    engine::Preferences& Preferences() const { return h->GetScene().Service<engine::Preferences>(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    bool HintShown(scene::GameScreen::HintKind kind) const {
        return Shown(&game->Game().hints[size_t(kind)].button->GetGameObject());
    }
    bool ExtraShown() const { return Shown(&game->Game().wheel.extraWordButton->GetGameObject()); }
    bool TutorialRunning() const { return Shown(&Tutorial().GetGameObject()); }
    void Play(int number) {
        ASSERT_TRUE(Controller().BeginLevel(number));
        ScreensManager::Instance()->ShowScreen("game");
        h->StepSeconds(0.6f);
    }
};

TEST_F(GuideConditionsTest, TheHintLevelsShowTheButtonsTheirTutorialsHaveIntroduced) {
    struct Case {
        int level;
        int singleGuided;
        int multipleGuided;
        bool single;           // the single-hint button shown
        bool multiple;         // the multiple-hint button shown
        const char* tutorial;  // the tutorial that runs, or null
    };
    const Case cases[] = {
        {3, 1, 0, true, false, nullptr},
        {3, 0, 0, false, false, HintEffect::SingleType},
        {3, 0, 1, false, true, HintEffect::SingleType},
        {3, 1, 1, true, true, nullptr},
        {4, 1, 1, true, true, nullptr},
        {4, 1, 0, true, false, HintEffect::MultipleType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", single " + std::to_string(c.singleGuided) +
                     ", multiple " + std::to_string(c.multipleGuided));
        h = std::make_unique<engine::Harness>();
        Preferences().SetInt("singleHintGuided", c.singleGuided);
        Preferences().SetInt("mutipleHintGuided", c.multipleGuided);
        Start();
        Play(c.level);
        EXPECT_EQ(HintShown(scene::GameScreen::Single), c.single);
        EXPECT_EQ(HintShown(scene::GameScreen::Multiple), c.multiple);
        EXPECT_EQ(TutorialRunning(), c.tutorial != nullptr);
        if (c.tutorial) {
            EXPECT_EQ(Tutorial().hintType, c.tutorial);
        }
        h->GetScene().Shutdown();
        game.reset();
    }
}

// The extra-word button waits for a new player's first extra word; everyone else has it from the start.
TEST_F(GuideConditionsTest, TheExtraWordButtonWaitsForANewPlayersFirstExtraWord) {
    struct Case {
        bool newPlayer;
        int extraWordGuide;
        bool shown;
    };
    for (const Case& c : {Case{true, 0, false}, Case{true, 1, true}, Case{false, 0, true}}) {
        SCOPED_TRACE(std::string(c.newPlayer ? "new" : "returning") + " player, extraWordGuide " +
                     std::to_string(c.extraWordGuide));
        h = std::make_unique<engine::Harness>();
        Preferences().SetInt("extraWordGuide", c.extraWordGuide);
        Start();
        Controller().versionNewUser114 = c.newPlayer ? 1 : 0;
        Play(7);
        EXPECT_EQ(ExtraShown(), c.shown);
        h->GetScene().Shutdown();
        game.reset();
    }
}

// A level that teaches nothing leaves every button as it was.
TEST_F(GuideConditionsTest, LevelFiveChangesNoButton) {
    Start();
    game->Game().hints[scene::GameScreen::Single].button->GetGameObject().SetActive(false);
    Play(5);
    EXPECT_FALSE(HintShown(scene::GameScreen::Single));
    EXPECT_TRUE(HintShown(scene::GameScreen::Multiple));
    EXPECT_FALSE(TutorialRunning());
}

// A player whose progress is past the guides' levels (progress from before the guides, or preferences lost)
// counts as having done them: no guide, and a shuffle button that comes back after every word.
TEST_F(GuideConditionsTest, APlayerPastTheGuidesNeverMeetsThem) {
    Start();
    CompleteLevelsUpTo(30);
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        Play(number);
        EXPECT_FALSE(Shown(Wheel().maskForLevel_1.Get()));
        EXPECT_FALSE(Shown(Wheel().maskForLevel_2.Get()));
        EXPECT_FALSE(Shown(Wheel().finger.Get()));
        EXPECT_FALSE(TutorialRunning());
    }
    for (const char* guide : {"swipeGuided", "shuffleGuided", "singleHintGuided", "mutipleHintGuided"}) {
        EXPECT_EQ(Preferences().GetInt(guide), 1) << guide;
    }
    // A press and a release on the wheel: the shuffle button hides while the finger is down and comes back.
    h->Press(Wheel().letterUIs[0]->GetGameObject());
    EXPECT_FALSE(Shown(Wheel().shuffleBtn_Bg.Get()));
    h->Release();
    EXPECT_TRUE(Shown(Wheel().shuffleBtn_Bg.Get()));
    EXPECT_TRUE(Shown(Wheel().shuffleIcon.Get()));
}

// A level left while its guide runs takes the guide with it: the next level shows nothing of it.
TEST_F(GuideConditionsTest, ALevelLeftMidGuideLeavesNothingOfItBehind) {
    Start();
    Play(1);
    Play(2);
    EXPECT_TRUE(Shown(Wheel().maskForLevel_2.Get()));
    Play(3);
    EXPECT_FALSE(Shown(Wheel().maskForLevel_2.Get()));
    EXPECT_FALSE(Shown(Wheel().shuffleBtnMask.Get()));
    EXPECT_FALSE(Shown(Wheel().finger.Get()));
    h->StepSeconds(1);
    InfoBanner& banner = *Controller().infoBanner;
    EXPECT_TRUE(!Shown(&banner.GetGameObject()) || banner.Transform().LocalScale().y == 0)
        << "the shuffle guide's line is still up";

    // The tutorial's hint taken, the level left during the icon's flight to its button: the button the
    // player has earned is there on the next level.
    ASSERT_TRUE(TutorialRunning());
    h->StepSeconds(2.5f);
    ASSERT_TRUE(Shown(Tutorial().singleHintImg.Get()));
    h->Tap(*Tutorial().singleHintImg);
    h->StepSeconds(1);
    Play(7);
    EXPECT_FALSE(TutorialRunning());
    EXPECT_FALSE(Shown(&Tutorial().mask->GetGameObject()));
    EXPECT_TRUE(HintShown(scene::GameScreen::Single));
    EXPECT_EQ(Preferences().GetInt("singleHintGuided"), 1);
}

TEST_F(GuideConditionsTest, ALightSweepsAcrossTheHomeScreensPlayButton) {
    Start();
    engine::GameObject& button = Parts().playButton->GetGameObject();
    engine::GameObject* light = button.Find("FlowingLight/Light");
    ASSERT_NE(light, nullptr);
    const engine::GameObject& clip = *button.Find("FlowingLight");
    const auto* animator = clip.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The light is cut to the straight middle of the pill, between the centres of its round ends, so it
    // never shows outside the button's shape.
    ASSERT_NE(clip.GetComponent<engine::RectMask>(), nullptr);
    EXPECT_LE(clip.Transform().Width(), button.Transform().Width() - button.Transform().Height() + 0.5f);
    EXPECT_GE(clip.Transform().Height(), button.Transform().Height() - 0.5f);
    const float half = clip.Transform().Width() / 2;
    float leftmost = 1e9f;
    float rightmost = -1e9f;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        h->Step();
        leftmost = std::min(leftmost, light->Transform().AnchoredPosition().x);
        rightmost = std::max(rightmost, light->Transform().AnchoredPosition().x);
    }
    EXPECT_EQ(animator->CurrentState(), "FlowingLight");
    // From beyond one end of the clip to beyond the other.
    EXPECT_LT(leftmost, -half);
    EXPECT_GT(rightmost, half);
}

}  // namespace
}  // namespace Ferlo
