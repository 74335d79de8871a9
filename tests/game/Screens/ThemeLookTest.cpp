#include <any>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/fx/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/Popup.h"
#include "game/Popup/PopupIds.h"
#include "game/Popup/SetPop.h"
#include "game/Theme/ThemeManager.h"
#include "game/Theme/ThemeTemplateBehaviour.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/ToggleSwitch.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/ThemeScene.h"
#include "tests/support/Contrast.h"

namespace Ferlo {
namespace {

using testsupport::Contrast;
using testsupport::GamePicture;
using testsupport::ScreenPicture;
using Rgb = ScreenPicture::Rgb;

engine::Color ColorOf(Rgb c) {
    return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, 1};
}

// The game's dialogs in every theme: where a control shows the theme's colour is read from its rect
// transform.
class ThemeLookTest : public GameScreensFixture {
  protected:
    Bramwick::ThemeManager& Themes() const { return *Bramwick::ThemeManager::Instance(); }
    engine::Color ButtonColor() const {
        return Themes().GetThemeItem(scene::ThemeIds::Button)->color.WithAlpha(1);
    }
    engine::GameObject& PanelOf(const char* popupId) const {
        return *PopsManager::Instance()->GetPopById(popupId)->GetGameObject().Find("Panel");
    }
    void Open(const char* popupId, const std::vector<std::any>& data = {}) {
        PopsManager::Instance()->ShowPop(popupId, data);
        h->StepSeconds(0.6f);
    }
    void Close() {
        PopsManager::Instance()->CloseActivePop();
        h->StepSeconds(0.6f);
    }

    // A control at (fx, fy) of `part` shows the theme's colour, and its edge stands out 3:1 from what is
    // around it on the panel.
    void ExpectThemed(const GamePicture& picture, const engine::GameObject& part, float fx, float fy,
                      const engine::GameObject& panel, const std::string& what) const {
        const Rgb face = picture.At(part, fx, fy);
        EXPECT_TRUE(ScreenPicture::Near(face, Rgb::Of(ButtonColor()), 10))
            << what << " shows " << face << ", not the theme's " << Rgb::Of(ButtonColor());
        const Rgb around = picture.At(panel, 0.03f, 0.5f);
        EXPECT_GE(Contrast(ColorOf(face), ColorOf(around)), 3.0f) << what << " on " << around;
    }
    // White text of a themed button or pill: 4.5:1 with the face under it.
    void ExpectReadableOn(const GamePicture& picture, const engine::GameObject& part,
                          const std::string& what) const {
        const float contrast = Contrast(engine::Color::White(), ColorOf(picture.At(part, 0.5f, 0.1f)));
        EXPECT_GE(contrast, 4.5f) << what;
        figures.push_back(what + " " + std::to_string(contrast));
    }

    mutable std::vector<std::string> figures;
};

TEST_F(ThemeLookTest, EveryDialogsControlsTakeTheThemesColourAndStayReadable) {
    PassGuides();
    Start();
    ASSERT_TRUE(Controller().BeginLevel(3));
    ScreensManager::Instance()->ShowScreen(ScreenIds::Game);
    h->StepSeconds(0.6f);
    const CurrentLevel level = *Controller().CurrentActiveLevel;
    const int balance = Controller().Coins;
    for (size_t i = 0; i < Themes().Themes().size(); ++i) {
        Themes().SetActiveTheme(int(i));
        h->StepSeconds(0.5f);
        const std::string name = Themes().Themes()[i].name;
        SCOPED_TRACE(name);

        Open(PopupIds::LevelComplete,
             {level, false, 40, 12, 0, balance, balance, 3, balance, balance + 30, false});
        // The count-up and the bar have run; the light has crossed the button.
        h->StepSeconds(3.0f);
        const GamePicture complete = Screenshot("level_complete_" + name);
        const LevelFinishPop& pop = *Parts().levelComplete;
        const engine::GameObject& panel = PanelOf(PopupIds::LevelComplete);
        const engine::GameObject& next = *panel.Find("PlayNextButton");
        ExpectThemed(complete, next, 0.5f, 0.1f, panel, "the next button");
        ExpectReadableOn(complete, next, name + " next button");
        const engine::GameObject& points = *panel.Find("Points");
        ExpectThemed(complete, points, 0.5f, 0.1f, panel, "the points pill");
        ExpectReadableOn(complete, points, name + " points pill");
        ExpectThemed(complete, pop.chapterScheduleSlider->FillRect()->GetGameObject(), 0.5f, 0.5f, panel,
                     "the chapter bar's fill");
        EXPECT_TRUE(ScreenPicture::Near(Rgb::Of(pop.CompleteText->Color()), Rgb::Of(ButtonColor()), 2));
        const float title = Contrast(ButtonColor(), ColorOf(complete.At(panel, 0.03f, 0.5f)));
        EXPECT_GE(title, 4.5f) << "the chapter title";
        figures.push_back(name + " chapter title " + std::to_string(title));
        Close();

        Open(PopupIds::NotEnoughCoins);
        const GamePicture coins = Screenshot("not_enough_coins_" + name);
        ExpectThemed(coins, *PanelOf(PopupIds::NotEnoughCoins).Find("OkButton"), 0.5f, 0.1f,
                     PanelOf(PopupIds::NotEnoughCoins), "OK");
        Close();

        Open(PopupIds::Settings);
        const auto& settings =
            dynamic_cast<const SetPop&>(*PopsManager::Instance()->GetPopById(PopupIds::Settings));
        const GamePicture set = Screenshot("settings_" + name);
        // Music is on for a new player: its handle sits at the "on" end in the theme's colour.
        ASSERT_TRUE(settings.musicSwitch->IsOn);
        ExpectThemed(set, settings.musicSwitch->toggleBtn->GetGameObject(), 0.5f, 0.5f,
                     PanelOf(PopupIds::Settings), "the switch's handle");
        Close();
    }
    for (const std::string& figure : figures) {
        std::cout << figure << "\n";
    }
}

// With reduced motion nothing moves that the player did not start: neither the decorations of a theme, nor
// the light on the play button, nor the particles around the wheel. An untouched screen stays the same.
TEST_F(ThemeLookTest, WithReducedMotionAnUntouchedScreenStaysStill) {
    PassGuides();
    h->GetScene().Service<engine::Preferences>().SetInt(PreferenceKeys::ReducedMotion, 1);
    Start();
    auto expectStill = [this](const std::string& what) {
        h->StepSeconds(0.5f);
        const GamePicture before(h->Render());
        h->StepSeconds(1.0f);
        const GamePicture after = Screenshot("still_" + what);
        const auto& a = before.Image().pixels;
        const auto& b = after.Image().pixels;
        ASSERT_EQ(a.size(), b.size());
        size_t changed = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            changed += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
        }
        EXPECT_EQ(changed, 0u) << what << ": pixels changed over a second";
    };
    for (const int theme : {0, 4, 6}) {
        Themes().SetActiveTheme(theme);
        SCOPED_TRACE(Themes().Themes()[size_t(theme)].name);
        ScreensManager::Instance()->ShowScreen(ScreenIds::Home);
        expectStill("home_" + Themes().Themes()[size_t(theme)].name);
        ASSERT_TRUE(Controller().BeginLevel(12));
        ScreensManager::Instance()->ShowScreen(ScreenIds::Game);
        h->StepSeconds(1.0f);
        expectStill("level_" + Themes().Themes()[size_t(theme)].name);
    }

    // Turned back on, the background moves again and the light sweeps the play button.
    ScreensManager::Instance()->ShowScreen(ScreenIds::Home);
    h->StepSeconds(1.0f);
    AccessibilitySettings::Instance()->SetReducedMotion(false);
    const GamePicture before(h->Render());
    h->StepSeconds(1.0f);
    const GamePicture after(h->Render());
    EXPECT_NE(before.Image().pixels, after.Image().pixels);
    const engine::GameObject* light = Parts().playButton->GetGameObject().Find("FlowingLight");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->ActiveInHierarchy());
    EXPECT_EQ(light->GetComponent<engine::Animator>()->CurrentState(), "FlowingLight");
}

// The share of the screen where the decorations show plainly (every channel summed, more than 60 levels
// apart from the same screen without them), at the moment `picture` was taken.
float DecoratedShare(const GamePicture& picture, const GamePicture& plain) {
    const auto& a = picture.Image().pixels;
    const auto& b = plain.Image().pixels;
    size_t seen = 0;
    for (size_t p = 0; p + 2 < a.size(); p += 4) {
        seen += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60;
    }
    return float(seen) / float(a.size() / 4);
}

// Each theme's home screen: its decorations plainly visible over the background, taken at three moments a
// second apart (a twinkle may be caught fading), and the points pill and the coin counter standing out from
// the sky.
TEST_F(ThemeLookTest, EveryThemesHomeScreenShowsItsDecorationsAndItsPills) {
    Start();
    h->StepSeconds(0.5f);
    auto* holder = h->GetScene().FindObjectsOfType<Bramwick::ThemeTemplateBehaviour>().front();
    for (size_t i = 0; i < Themes().Themes().size(); ++i) {
        Themes().SetActiveTheme(int(i));
        const std::string name = Themes().Themes()[i].name;
        SCOPED_TRACE(name);
        h->StepSeconds(5.0f);
        float decorated = 0;
        for (int moment = 0; moment < 3; ++moment) {
            h->StepSeconds(1.0f);
            const GamePicture home = Screenshot("home_" + name);
            engine::GameObject* decorations = holder->instantiatedObj.Get();
            if (!decorations) {
                continue;
            }
            decorations->SetActive(false);
            h->Step(1, 0.0f);
            decorated = std::max(decorated, DecoratedShare(home, GamePicture(h->Render())));
            decorations->SetActive(true);
            h->Step(1, 0.0f);
        }
        // The default theme is the calm one: nothing moves on it.
        EXPECT_EQ(holder->instantiatedObj.Get() == nullptr, i == 0);
        if (i > 0) {
            EXPECT_GT(decorated, 0.0008f) << "the decorations barely show";
            figures.push_back(name + " decorations show on " + std::to_string(decorated * 100) +
                              "% of the screen");
        }
        const GamePicture home(h->Render());
        for (const char* pill : {"Canvas/Screens/HomeScreen/Points", "Canvas/TopBar/SafeArea/Bar/Coins"}) {
            const engine::GameObject& badge = h->Find(pill);
            // The rim, at the middle of the lower edge, against the sky below it.
            const float edge =
                Contrast(ColorOf(home.At(badge, 0.5f, 0.02f)), ColorOf(home.At(badge, 0.5f, -0.25f)));
            EXPECT_GE(edge, 3.0f) << badge.Name() << "'s edge against the sky";
            figures.push_back(name + " " + badge.Name() + " edge " + std::to_string(edge));
        }
    }
    for (const std::string& figure : figures) {
        std::cout << figure << "\n";
    }
}

// On the game screen the hint prices stand partly on the sky: their edge stands out from it in every theme.
TEST_F(ThemeLookTest, EveryThemesHintPricesStandOutFromTheSky) {
    PassGuides();
    Start();
    ASSERT_TRUE(Controller().BeginLevel(12));
    ScreensManager::Instance()->ShowScreen(ScreenIds::Game);
    for (size_t i = 0; i < Themes().Themes().size(); ++i) {
        Themes().SetActiveTheme(int(i));
        h->StepSeconds(1.0f);
        SCOPED_TRACE(Themes().Themes()[i].name);
        const GamePicture game = Screenshot("game_" + Themes().Themes()[i].name);
        const engine::GameObject& price =
            h->Find("Canvas/Screens/GameScreen/WheelArea/SingleHintButton/Price");
        // The rim at the middle of the lower edge, against the sky below it.
        const float edge =
            Contrast(ColorOf(game.At(price, 0.5f, 0.03f)), ColorOf(game.At(price, 0.5f, -0.3f)));
        EXPECT_GE(edge, 3.0f);
    }
}

}  // namespace
}  // namespace Ferlo
