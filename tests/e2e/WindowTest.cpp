#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "XvfbDisplay.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlSubsystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// A full-window picture that records what its pointer handlers hear.
class DragTarget : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerUpHandler {
  public:
    std::optional<engine::Vector2> pressedAt;
    std::optional<engine::Vector2> releasedAt;
    bool dragBegun = false;
    int drags = 0;
    bool dragEnded = false;

    void OnPointerDown(engine::PointerEventData& d) override { pressedAt = d.position; }
    void OnBeginDrag(engine::PointerEventData&) override { dragBegun = true; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { dragEnded = true; }
    void OnPointerUp(engine::PointerEventData& d) override { releasedAt = d.position; }
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!XvfbDisplay::ToolsAvailable()) {
            GTEST_SKIP() << "Xvfb or xdotool not installed";
        }
        display = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(display->Running()) << "Xvfb did not start";
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        engine::Log::SetEchoToStderr(false);
    }

    std::unique_ptr<XvfbDisplay> display;
};

// SDL's video stays open for the rest of the process (see below), so one test has the window: a real X
// pointer drag reaches the handlers through it, and what the scene draws is what it shows.
TEST_F(WindowTest, XdotoolDragReachesThePointerAndTheWindowShowsTheScene) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // One extra reference that is never released keeps SDL's X11 and GL libraries loaded until the process
    // ends, so the leak checker can name them (and skip their leaks) instead of reporting unknown code.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    engine::SdlSubsystem video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(video.Ok());
    auto window = engine::SdlWindow::Create("lw-e2e-drag", 200, 400);
    ASSERT_TRUE(window);
    engine::Scene scene;
    engine::SdlEventPump pump(*window, scene);
    scene.GetDisplay().SetSize(window->PixelWidth(), window->PixelHeight());
    scene.Service<engine::CanvasRenderer>();
    scene.Service<engine::EventSystem>();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& picture = scene.CreateObject("Picture", &canvas);
    picture.Transform().Stretch();
    picture.AddComponent<engine::Image>().SetColor({1, 0.5f, 0});
    auto& recorder = picture.AddComponent<DragTarget>();
    // A badge in the top right corner, away from the drag, that takes no presses.
    GameObject& badge = scene.CreateObject("Badge", &picture);
    badge.Transform().SetAnchors({1, 1}, {1, 1});
    badge.Transform().SetPivot({1, 1});
    badge.Transform().SetAnchoredPosition({-60, -60});
    badge.Transform().SetSizeDelta({300, 300});
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.SetColor({0, 0.5f, 1});
    badgeImage.SetRaycastTarget(false);

    // A real X pointer drag, window-relative, with pauses so the moves land in different frames.
    auto drag = std::async(std::launch::async, [] {
        return std::system(
            "xdotool search --sync --name '^lw-e2e-drag$' mousemove --window %1 50 100 sleep 0.1 mousedown 1 "
            "sleep 0.1 mousemove --window %1 100 200 sleep 0.1 mousemove --window %1 150 300 sleep 0.1 "
            "mouseup 1");
    });
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!recorder.dragEnded && std::chrono::steady_clock::now() < end) {
        pump.Pump();
        scene.Frame(1.0f / 60);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(drag.get(), 0) << "xdotool failed";
    ASSERT_TRUE(recorder.pressedAt) << "no press reached the handlers";
    ASSERT_TRUE(recorder.releasedAt) << "no release reached the handlers";
    const float h = float(window->PixelHeight());
    EXPECT_NEAR(recorder.pressedAt->x, 50.5f, 1.0f);
    EXPECT_NEAR(recorder.pressedAt->y, h - 100.5f, 1.0f);
    EXPECT_NEAR(recorder.releasedAt->x, 150.5f, 1.0f);
    EXPECT_NEAR(recorder.releasedAt->y, h - 300.5f, 1.0f);
    EXPECT_TRUE(recorder.dragBegun);
    EXPECT_GE(recorder.drags, 2);
    EXPECT_TRUE(recorder.dragEnded);

    engine::DrawData frame;
    scene.Frame(1.0f / 60, &frame);
    window->Renderer().Draw(frame);
    const engine::RgbaImage shown = window->Renderer().ReadPixels();
    window->Present();
    ASSERT_EQ(shown.width, window->PixelWidth());
    ASSERT_EQ(shown.height, window->PixelHeight());
    auto expectAt = [&shown](const GameObject& object, float fx, float fy, int r, int g, int b) {
        const engine::RectTransform& t = object.Transform();
        const engine::Rect& rect = t.GetRect();
        const engine::Vector2 at = t.TransformPoint({rect.x + rect.width * fx, rect.y + rect.height * fy});
        const uint8_t* p = shown.At(int(at.x), shown.height - 1 - int(at.y));
        EXPECT_NEAR(p[0], r, 4) << object.Name() << " at (" << at.x << ", " << at.y << ")";
        EXPECT_NEAR(p[1], g, 4) << object.Name() << " at (" << at.x << ", " << at.y << ")";
        EXPECT_NEAR(p[2], b, 4) << object.Name() << " at (" << at.x << ", " << at.y << ")";
    };
    expectAt(badge, 0.5f, 0.5f, 0, 128, 255);
    expectAt(picture, 0.25f, 0.25f, 255, 128, 0);
    expectAt(picture, 0.98f, 0.02f, 255, 128, 0);
}

TEST_F(WindowTest, GameOpensItsWindowAndEndsCleanly) {
    auto run = std::async(std::launch::async, [] {
        // The game unloads SDL's X11 and GL libraries on exit, after which a leak checker cannot tell their
        // leaks from ours; the headless run checks the game's own leaks.
        return std::system("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " LW_GAME_EXECUTABLE
                           " --frames 180 --profile --data-dir " LW_E2E_DATA_DIR " >" LW_E2E_DATA_DIR
                           "-profile.txt 2>/dev/null");
    });
    const int found = std::system("timeout 15 xdotool search --sync --name '^Letterwheel$' >/dev/null");
    const int status = run.get();
    EXPECT_EQ(found, 0) << "no window titled Letterwheel appeared";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Between the sweeps of the play button's light nothing moves on the home screen, and the window is not
    // drawn again for those frames.
    std::ifstream in(LW_E2E_DATA_DIR "-profile.txt");
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = report.find("skipped: ");
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_GT(std::stoi(report.substr(at + 9)), 0) << report;
}

}  // namespace
