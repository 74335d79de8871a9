/*
 * Opens the settings popup in the running game, taps its switches and its privacy button, and
 * checks the widgets against the sound manager's state and the audio sources it has playing. Saved
 * choices are tested in two ways: by writing a save file before the start, and by shutting the
 * game down and starting it again on the same data directory. For the second, the fixture keeps
 * the earlier harnesses alive until the scene that uses their directory has shut down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/DataDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Popup/SetPop.h"
#include "game/Sound/SoundIds.h"
#include "game/Sound/SoundsManager.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/ToggleSwitch.h"
#include "game/Utils/LinkSettings.h"
#include "scene/ScreensScene.h"
#include "scene/SettingsPopupScene.h"

namespace Ferlo {
namespace {

// The settings popup of the game scene, opened from the gear and played with as a player would: taps on the
// switches' tracks.
class SettingsPopupTest : public GameScreensFixture {
  protected:
    // The body runs before the harness members below are destroyed, so the last save still finds
    // its directory. A test that did not start the game has nothing to shut down.
    ~SettingsPopupTest() override {
        // The first run's data directory must outlive the scene that saves into it.
        if (game) {
            h->GetScene().Shutdown();
            game.reset();
        }
    }

    // Starts the game, opens the settings from the gear and taps the privacy button: the addresses the
    // game asked to open.
    std::vector<std::string> TapPrivacyLink() {
        std::vector<std::string> opened;
        // Takes the place of the system's opener, so no browser starts; returning true reports the
        // address as opened.
        h->GetScene().Service<engine::Application>().SetUrlOpener([&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Start();
        OpenFromTheGear();
        h->Tap(*Pop().GetGameObject().Find("Panel/PrivacyButton"));
        // The opener refers to the local list, so it must be gone before this function returns.
        h->GetScene().Service<engine::Application>().SetUrlOpener({});
        return opened;
    }

    // Meant to be called before Start, so that the game finds the file when it loads. Binary mode
    // writes the text byte for byte.
    void WriteSaveFile(const std::string& text) const {
        std::ofstream(h->DataDirectory() / "save.json", std::ios::binary) << text;
    }
    // Quits the game as a player would (which saves) and starts it again on the same data directory.
    void Restart() {
        h->GetScene().Shutdown();
        game.reset();
        // A copy, taken while the harness is still in place; the next statement moves it away.
        const std::filesystem::path data = h->GetScene().Service<engine::DataDirectory>().Path();
        // The first harness owns the data directory: it is kept until the end.
        (firstRun ? laterRun : firstRun) = std::move(h);
        h = std::make_unique<engine::Harness>();
        // Must come before Start, or the new game would load from the new harness's own directory.
        // The first restart fills firstRun and later ones laterRun, so the owner of the data is
        // not replaced.
        h->GetScene().Service<engine::DataDirectory>().SetPath(data);
        Start();
    }
    // Searched for on each call, so it finds the new popup after a restart.
    SetPop& Pop() const {
        return *dynamic_cast<SetPop*>(PopsManager::Instance()->GetPopById(PopupIds::Settings));
    }
    SoundsManager& Sounds() const { return *SoundsManager::Instance(); }
    void OpenFromTheGear() {
        h->Tap(Parts().settingsButton->GetGameObject());
        h->StepSeconds(0.6f);
        ASSERT_TRUE(Pop().IsShowing());
    }
    void Close() {
        h->Tap(*Pop().GetGameObject().Find("Panel/CloseButton"));
        h->StepSeconds(0.6f);
    }
    // A tap on the half of the switch's track that means `on`.
    void TapHalf(ToggleSwitch& toggle, bool on) {
        // The tap lands 0.3 of the width from the centre, well inside its half: on a track 100
        // wide, 30 to the right for on and 30 to the left for off. The time stepped afterwards
        // lets the handle arrive, which ShowsOn and ShowsOff need.
        const engine::RectTransform& area = *toggle.toggleArea;
        h->Tap(area.LocalToScreen(area.GetRect().Center() +
                                  engine::Vector2{area.Width() * (on ? 0.3f : -0.3f), 0}));
        h->StepSeconds(0.4f);
    }
    // The music sources playing, looping or not.
    std::vector<engine::AudioSource*> Music() const {
        std::vector<engine::AudioSource*> playing;
        for (const auto* list : {&Sounds().PlayingAudioSources(), &Sounds().LoopingAudioSources()}) {
            for (const SoundsManager::PlayingSound& sound : *list) {
                if (sound.soundData.effectType == SoundsManager::EffectType::MusicEffect &&
                    sound.audioSource) {
                    playing.push_back(sound.audioSource.Get());
                }
            }
        }
        return playing;
    }
    // Exact comparisons, so this holds only once the handle is at rest. The handle's centre stops
    // at the end of the track: at 50 on a track 100 wide, and at -50 when off.
    static bool ShowsOn(const ToggleSwitch& toggle) {
        const float half = toggle.toggleArea->Width() / 2;
        return toggle.IsOn && toggle.toggleBtn->AnchoredPosition().x == half &&
               toggle.onText->Color().a == 1 && toggle.offText->Color().a == 0;
    }
    static bool ShowsOff(const ToggleSwitch& toggle) {
        const float half = toggle.toggleArea->Width() / 2;
        return !toggle.IsOn && toggle.toggleBtn->AnchoredPosition().x == -half &&
               toggle.onText->Color().a == 0 && toggle.offText->Color().a == 1;
    }

    // Harnesses set aside by Restart. The first one owns the data directory that the later runs
    // share.
    std::unique_ptr<engine::Harness> firstRun;
    std::unique_ptr<engine::Harness> laterRun;
};

TEST_F(SettingsPopupTest, TheGearOpensTheSettingsOnTheHomeAndGameScreens) {
    Start();
    OpenFromTheGear();
    EXPECT_TRUE(ShowsOn(*Pop().musicSwitch));
    EXPECT_TRUE(ShowsOn(*Pop().soundSwitch));
    Close();
    EXPECT_FALSE(Pop().IsShowing());
    // The puzzle screen needs a level, so one is begun before the screen is shown. Opening from
    // the gear there makes the closing check itself.
    ASSERT_TRUE(Controller().BeginLevel(1));
    ScreensManager::Instance()->ShowScreen("game");
    h->StepSeconds(0.6f);
    OpenFromTheGear();
}

TEST_F(SettingsPopupTest, OpeningWithMusicOffShowsItOffAndChangesNothing) {
    // The two settings differ, so a mix-up between the switches would show. Setting the switches
    // to match on opening must not count as a choice by the player.
    WriteSaveFile(R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
    Start();
    EXPECT_TRUE(Music().empty());
    OpenFromTheGear();
    EXPECT_TRUE(ShowsOff(*Pop().musicSwitch));
    EXPECT_TRUE(ShowsOn(*Pop().soundSwitch));
    EXPECT_FALSE(Sounds().IsMusicOn());
    EXPECT_TRUE(Sounds().IsSoundEffectsOn());
    EXPECT_TRUE(Music().empty());
}

TEST_F(SettingsPopupTest, TheMusicSwitchStopsEveryMusicSourceAndRestartsTheLoopOnce) {
    Start();
    ASSERT_EQ(Music().size(), 1u);
    // Lets the loop play past the half second that is checked further down. A position under 0.5
    // after switching back on then proves that the music started from the beginning and did not
    // resume.
    h->StepSeconds(1);
    OpenFromTheGear();
    ToggleSwitch& music = *Pop().musicSwitch;

    TapHalf(music, false);
    EXPECT_TRUE(ShowsOff(music));
    EXPECT_FALSE(Sounds().IsMusicOn());
    EXPECT_TRUE(Music().empty());
    // Off means that the source's object is gone, not merely muted.
    EXPECT_EQ(Sounds().GetGameObject().Find(std::string("sound_") + SoundIds::Music), nullptr);

    TapHalf(music, true);
    EXPECT_TRUE(ShowsOn(music));
    ASSERT_EQ(Music().size(), 1u);
    EXPECT_TRUE(Music()[0]->Loop());
    EXPECT_LT(Music()[0]->PlaybackPosition(), 0.5f);
    // Tapping the side it is already on changes nothing and starts no second copy.
    TapHalf(music, true);
    EXPECT_EQ(Music().size(), 1u);

    // The sound switch leaves the music alone.
    TapHalf(*Pop().soundSwitch, false);
    EXPECT_FALSE(Sounds().IsSoundEffectsOn());
    EXPECT_TRUE(Sounds().IsMusicOn());
    EXPECT_EQ(Music().size(), 1u);
}

TEST_F(SettingsPopupTest, TheChoiceSurvivesARestart) {
    Start();
    OpenFromTheGear();
    TapHalf(*Pop().musicSwitch, false);
    Close();
    Restart();
    EXPECT_FALSE(Sounds().IsMusicOn());
    EXPECT_TRUE(Sounds().IsSoundEffectsOn());
    EXPECT_TRUE(Music().empty());
    OpenFromTheGear();
    EXPECT_TRUE(ShowsOff(*Pop().musicSwitch));
    EXPECT_TRUE(ShowsOn(*Pop().soundSwitch));

    // Both values are turned round, so the second restart shows that on is saved as well as off.
    // It also quits with the popup still open.
    TapHalf(*Pop().musicSwitch, true);
    TapHalf(*Pop().soundSwitch, false);
    Restart();
    EXPECT_TRUE(Sounds().IsMusicOn());
    EXPECT_FALSE(Sounds().IsSoundEffectsOn());
    EXPECT_EQ(Music().size(), 1u);
}

TEST_F(SettingsPopupTest, ThePrivacyLinkOpensTheSetAddressAndTheVersionIsTheBuilds) {
    auto links = std::make_unique<LinkSettings>();
    links->privacyPolicy = "https://example.org/privacy-policy";
    // Set before the game starts, which happens inside TapPrivacyLink.
    h->GetScene().SetService(std::move(links));
    EXPECT_EQ(TapPrivacyLink(), std::vector<std::string>{"https://example.org/privacy-policy"});
    EXPECT_EQ(engine::BuildVersion::Number(), LW_EXPECTED_VERSION);
    EXPECT_EQ(Pop().GetGameObject().Find("Panel/Version")->GetComponent<engine::Text>()->GetText(),
              "Version " + engine::BuildVersion::Text());
}

// Without an address set, the privacy statement shipped with the content opens, from wherever the game is.
TEST_F(SettingsPopupTest, ThePrivacyLinkOpensTheShippedStatementByDefault) {
    const std::vector<std::string> opened = TapPrivacyLink();
    // Made absolute, as a file address needs the full path whatever directory the test runs from.
    const std::filesystem::path page = std::filesystem::absolute(ShippedContent() / "privacy.html");
    ASSERT_EQ(opened, std::vector<std::string>{engine::Application::FileUrl(page)});
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    std::ifstream in(page);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const char* said : {"save.json", "preferences.json", "each word you look up is sent"}) {
        EXPECT_NE(text.find(said), std::string::npos) << said;
    }
    // Spaces and percent signs are escaped and slashes are kept: "a b" becomes "a%20b" and "c%d"
    // becomes "c%25d".
    EXPECT_EQ(engine::Application::FileUrl("/a b/c%d.html"), "file:///a%20b/c%25d.html");
}

TEST_F(SettingsPopupTest, Screenshots) {
    Start();
    OpenFromTheGear();
    Screenshot("settings_both_on");
    TapHalf(*Pop().musicSwitch, false);
    Screenshot("settings_music_off");
    TapHalf(*Pop().soundSwitch, false);
    Screenshot("settings_both_off");
    // Halfway through a drag: the handle and its labels cross-fade.
    const engine::RectTransform& area = *Pop().soundSwitch->toggleArea;
    // The sound is off by now, so the handle is at the left end and the press has to begin there.
    // The picture is taken before the release, while the handle is still held at the centre.
    h->Press(area.LocalToScreen(area.GetRect().Center() - engine::Vector2{area.Width() / 2, 0}));
    h->Drag(area.LocalToScreen(area.GetRect().Center()));
    Screenshot("settings_sound_dragged_halfway");
    h->Release();
}

}  // namespace
}  // namespace Ferlo
