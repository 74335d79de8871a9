/*
 * Hands made-up SDL events to a SdlEventPump and checks what the scene's input, display and
 * components make of them. Most tests call Handle directly, which bypasses SDL's queue, then run a
 * frame and read the input that the frame saw. The fixture's parts depend on each other: the video
 * subsystem comes first, then the window, then the pump that joins window and scene.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlSubsystem.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using engine::Input;

// Counts the platform's pause reports as a component hears them.
class PauseListener : public engine::Component {
  public:
    std::vector<bool> reports;

  protected:
    void OnApplicationPause(bool paused) override { reports.push_back(paused); }
};

// A real SDL window on the "dummy" video driver: no display and no GPU needed; it draws in software into
// the window's surface.
class SdlEventPumpTest : public ::testing::Test {
  protected:
    // SDL reads the variable when video starts, so it has to be set before SetUp creates the
    // subsystem.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        video = std::make_unique<engine::SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ASSERT_TRUE(video->Ok());
        window = engine::SdlWindow::Create("pump", 100, 200);
        ASSERT_TRUE(window);
        pump = std::make_unique<engine::SdlEventPump>(*window, scene);
        // The scene holds the component; this is only a pointer for reading its reports.
        listener = &scene.CreateObject("listener").AddComponent<PauseListener>();
        scene.Frame(0.016f);
    }
    // Reverse order of SetUp: the pump was built on the window, and the window needs the video
    // subsystem until it is destroyed.
    void TearDown() override {
        pump.reset();
        window.reset();
        video.reset();
    }

    // Motion and button events are different members of the SDL_Event union, so the type decides
    // which one is filled in. The button's state field stays 0 even for a press, which leaves the
    // event type to tell a press from a release.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion = {type, 0, window->Id(), which, 0, x, y, 0, 0};
        } else {
            e.button = {type, 0, window->Id(), which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        }
        pump->Handle(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downward,
    // unlike the mouse's window coordinates.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        pump->Handle(e);
    }
    void WindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->Id();
        e.window.event = which;
        pump->Handle(e);
    }
    // Handled events are read after a frame has run. The result refers to the input's own list, so
    // look at it before running another frame.
    const std::vector<Input::PointerSample>& NextFrameSamples() {
        scene.Frame(0.016f);
        return scene.GetInput().Samples();
    }

    // Declared first and so destroyed last, after the pump that was given a reference to it.
    engine::Scene scene;
    std::unique_ptr<engine::SdlSubsystem> video;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlEventPump> pump;
    PauseListener* listener = nullptr;
};

TEST_F(SdlEventPumpTest, MouseDrivesThePointerWithYUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 30, 150);
    Mouse(SDL_MOUSEBUTTONUP, 30, 150);
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of a touch
    // Pixels per window unit, since the window was created 200 units high and samples are in
    // pixels.
    const float sy = float(window->PixelHeight()) / 200.0f;
    const auto& samples = NextFrameSamples();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].phase, Input::PointerPhase::Down);
    // The y axis is flipped and the middle of the unit is taken, hence the half. At one pixel per
    // unit, a mouse y of 20 becomes 200 - 20.5 = 179.5.
    EXPECT_NEAR(samples[0].position.y, window->PixelHeight() - 20.5f * sy, 1e-3);
    EXPECT_EQ(samples[1].phase, Input::PointerPhase::Move);
    EXPECT_NEAR(samples[1].position.y, window->PixelHeight() - 150.5f * sy, 1e-3);
    EXPECT_EQ(samples[2].phase, Input::PointerPhase::Up);
    EXPECT_FALSE(scene.GetInput().PointerHeld());
}

TEST_F(SdlEventPumpTest, FirstFingerDrivesThePointerOthersAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // after the first lifted, a new finger takes over
    const auto& samples = NextFrameSamples();
    // Seven events, four samples: down, move and up of finger 7, then the new press of finger 8.
    // What finger 8 did while 7 was down leaves no trace.
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_NEAR(samples[0].position.x, 0.5f * window->PixelWidth(), 1e-3);
    // A quarter of the way down from the top is three quarters of the way up.
    EXPECT_NEAR(samples[0].position.y, 0.75f * window->PixelHeight(), 1e-3);
    EXPECT_EQ(samples[1].phase, Input::PointerPhase::Move);
    EXPECT_NEAR(samples[1].position.y, 0.5f * window->PixelHeight(), 1e-3);
    EXPECT_EQ(samples[2].phase, Input::PointerPhase::Up);
    EXPECT_EQ(samples[3].phase, Input::PointerPhase::Down);
}

TEST_F(SdlEventPumpTest, EscapeIsTheBackKeyButNotItsRepeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    pump->Handle(e);
    scene.Frame(0.016f);
    EXPECT_TRUE(scene.GetInput().BackKeyDown());
    e.key.repeat = 1;
    pump->Handle(e);
    // Cleared so that the A key arrives as a fresh press and can be turned down only for being
    // another key.
    e.key.repeat = 0;
    e.key.keysym.sym = SDLK_a;
    pump->Handle(e);
    scene.Frame(0.016f);
    EXPECT_FALSE(scene.GetInput().BackKeyDown());
}

TEST_F(SdlEventPumpTest, KeysBecomeTheGamesKeyPresses) {
    using Key = Input::Key;
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Uint8 repeat;
        std::vector<Input::KeyPress> expected;
    };
    // Letters come out as capitals with or without Shift, as SDL's key codes are lower case either
    // way. Repeats count for Backspace but not for letters or Enter, and both Enter keys give the
    // same press.
    const std::vector<Case> cases{
        {SDLK_w, KMOD_NONE, 0, {{Key::Letter, 'W'}}},
        {SDLK_z, KMOD_LSHIFT, 0, {{Key::Letter, 'Z'}}},
        {SDLK_w, KMOD_NONE, 1, {}},   // a held letter types once
        {SDLK_q, KMOD_LCTRL, 0, {}},  // a desktop shortcut
        {SDLK_BACKSPACE, KMOD_NONE, 0, {{Key::Backspace}}},
        {SDLK_BACKSPACE, KMOD_NONE, 1, {{Key::Backspace}}},  // held, it keeps taking letters off
        {SDLK_RETURN, KMOD_NONE, 0, {{Key::Enter}}},
        {SDLK_KP_ENTER, KMOD_NONE, 0, {{Key::Enter}}},
        {SDLK_RETURN, KMOD_NONE, 1, {}},
        {SDLK_SPACE, KMOD_NONE, 0, {{Key::Space}}},
        {SDLK_1, KMOD_NONE, 0, {}},
        {SDLK_ESCAPE, KMOD_NONE, 0, {}},  // the back key, not a key press
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        e.key.keysym.mod = c.mod;
        e.key.repeat = c.repeat;
        pump->Handle(e);
        // A frame for each case, so that the keys read below are those of this case alone.
        scene.Frame(0.016f);
        const auto& keys = scene.GetInput().Keys();
        // Fatal on purpose: the loop below indexes the expected list by the size of the actual
        // one.
        ASSERT_EQ(keys.size(), c.expected.size()) << SDL_GetKeyName(c.sym) << " repeat " << int(c.repeat);
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].key, c.expected[i].key) << SDL_GetKeyName(c.sym);
            EXPECT_EQ(keys[i].letter, c.expected[i].letter) << SDL_GetKeyName(c.sym);
        }
    }
}

TEST_F(SdlEventPumpTest, WheelScrollsAtTheMouseWithoutPressing) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window->Id();
    // The whole-step field wheel.y stays 0, so the amount can only come from here.
    e.wheel.preciseY = -1.5f;  // a trackpad's fraction, toward the player
    e.wheel.mouseX = 10;
    e.wheel.mouseY = 20;
    pump->Handle(e);
    e.wheel.which = SDL_TOUCH_MOUSEID;  // a touch screen's copy of a pan
    pump->Handle(e);
    const float sy = float(window->PixelHeight()) / 200.0f;
    const auto& samples = NextFrameSamples();
    // The second wheel event differs only in its source and must add no sample.
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].phase, Input::PointerPhase::Scroll);
    EXPECT_FLOAT_EQ(samples[0].scroll.y, -1.5f);
    EXPECT_NEAR(samples[0].position.y, window->PixelHeight() - 20.5f * sy, 1e-3);
    EXPECT_FALSE(scene.GetInput().PointerHeld());
}

TEST_F(SdlEventPumpTest, MinimiseAndFocusLossPauseOnceRestoreResumes) {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Losing the window and getting it back take two events each, but the component must hear one
    // pause and one resume, in that order.
    EXPECT_EQ(listener->reports, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventPumpTest, CloseAndQuitEndThePump) {
    EXPECT_TRUE(pump->Pump());
    SDL_Event e{};
    e.type = SDL_QUIT;
    // Goes through SDL's queue, unlike the other tests' events, because Pump is what is being
    // tested here.
    SDL_PushEvent(&e);
    EXPECT_FALSE(pump->Pump());
    EXPECT_TRUE(pump->QuitRequested());
}

TEST_F(SdlEventPumpTest, ResizeUpdatesTheDisplay) {
    SDL_SetWindowSize(window->Raw(), 300, 400);
    // Handed over directly, because this test never calls Pump and so would not see a notice that
    // SDL queued itself.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(scene.GetDisplay().Width(), window->PixelWidth());
    EXPECT_EQ(scene.GetDisplay().Height(), window->PixelHeight());
    // The dummy driver gives one pixel per window unit, so the new width shows up unchanged.
    EXPECT_EQ(window->PixelWidth(), 300);
}

}  // namespace
