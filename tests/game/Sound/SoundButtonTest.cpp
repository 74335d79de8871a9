/*
 * Checks that a click on a button with a Sound component plays the named sound through the sounds
 * manager, and that the held effect follows press and release. A test builds the manager first if
 * it needs one, then the button, and steps a frame before touching it. What was played is read
 * from the names of the manager's child objects.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Sound/Sound.h"

namespace {

using namespace sound_test;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundButtonTest : public SoundFixture {
  protected:
    // A button with a click sound and a held effect; `before` is a click handler wired before the sound.
    engine::GameObject& AddButton(std::function<void()> before = {}) {
        // Stays open until the method returns, so the button and its fields are set up within one
        // load.
        engine::Scene::LoadBatch batch(h.GetScene());
        engine::GameObject& canvas = h.CreateCanvas();
        engine::GameObject& object = h.GetScene().CreateObject("Button", &canvas);
        object.Transform().SetSizeDelta({200, 200});
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        // An empty function means no extra handler; calling it on a click would throw.
        if (before) {
            button.OnClick.AddListener(std::move(before));
        }
        engine::GameObject& held = h.GetScene().CreateObject("Held", &object);
        effect = &held.AddComponent<engine::ParticleSystem>();
        // Keeps the effect idle, so that a press is the only thing that can start it.
        effect->playOnAwake = false;
        auto& sound = object.AddComponent<Ferlo::Sound>();
        sound.soundEffectId = "tap";
        sound.lizi = &held;
        return object;
    }

    // Owned by the scene and null until AddButton has run.
    engine::ParticleSystem* effect = nullptr;
};

TEST_F(SoundButtonTest, AClickPlaysTheButtonsSound) {
    // The table holds just "tap" and no music that starts by itself, so the list of sound objects
    // shows the click's work alone.
    SoundsManager& sounds = Build({SmallTable()[0]});
    engine::GameObject& button = AddButton();
    h.Step();
    h.Tap(button);
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_tap"));
}

TEST_F(SoundButtonTest, ClicksAreSilentWhileButtonsAreDisabled) {
    SoundsManager& sounds = Build({SmallTable()[0]});
    engine::GameObject& button = AddButton();
    h.Step();
    sounds.allBtnDisabled = true;
    h.Tap(button);
    EXPECT_THAT(SoundObjects(sounds), IsEmpty());
    // Other requests still play.
    sounds.PlaySoundById("tap");
    EXPECT_THAT(SoundObjects(sounds), ElementsAre("sound_tap"));
}

TEST_F(SoundButtonTest, AHandlerWiredBeforeTheSoundSilencesTheClickThatRanIt) {
    SoundsManager& sounds = Build({SmallTable()[0]});
    // The flag is set during the very click that would play the sound, so it must be read when the
    // sound's own handler runs, not earlier.
    engine::GameObject& button = AddButton([&sounds] { sounds.allBtnDisabled = true; });
    h.Step();
    h.Tap(button);
    EXPECT_THAT(SoundObjects(sounds), IsEmpty());
}

TEST_F(SoundButtonTest, WithoutASoundManagerAClickPlaysNothing) {
    engine::GameObject& button = AddButton();
    h.Step();
    h.Tap(button);
    // A missing manager must be passed over quietly, without a message in the log.
    EXPECT_FALSE(h.Logs().Contains("[SoundManager]"));
}

TEST_F(SoundButtonTest, TheHeldEffectRunsFromPressToRelease) {
    Build({SmallTable()[0]});
    engine::GameObject& button = AddButton();
    h.Step();
    EXPECT_FALSE(effect->IsPlaying());
    h.Press(button);
    EXPECT_TRUE(effect->IsPlaying());
    h.Release();
    // Asks about emitting and not playing, since particles already released may live on for a
    // while.
    EXPECT_FALSE(effect->IsEmitting());
}

}  // namespace
