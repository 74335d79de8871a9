#pragma once

#include <future>
#include <memory>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/FrameHost.h"
#include "app/FramePacer.h"
#include "app/GameSession.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlSubsystem.h"

namespace app {

// One run of the game on the desktop: opens the output (a window with sound, or a surface in memory) and
// runs the session's frames until the player quits, a signal arrives or the frame count is reached, pacing
// them to the target rate and sleeping while nothing moves.
class App : public FrameHost {
  public:
    static constexpr int DefaultFrameRate = 60;
    static constexpr int AlreadyRunningExitCode = GameSession::AlreadyRunningExitCode;
    // Longest sleeps of a window's frame loop: idle (nothing moving), in the background, minimised.
    static constexpr double IdleFrameSeconds = 0.1;
    static constexpr double UnfocusedFrameSeconds = 0.1;
    static constexpr double MinimizedFrameSeconds = 0.25;

    App(AppOptions options, std::filesystem::path contentDir, std::filesystem::path fontDir = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process exit code: 0 on a normal end, 1 when something could not be started or written,
    // AlreadyRunningExitCode when another game holds the data directory.
    int Run();

    engine::RenderTarget& Target() override { return *target; }
    bool Pump() override;
    bool Hidden() const override { return pump && pump->Minimized(); }
    bool WritePicture(const std::filesystem::path& path, const engine::RgbaImage& image) override;

  private:
    bool OpenOutput();
    // The session's frames until the last; false when one failed.
    bool RunFrames();
    // Sleeps until the next frame of a window is due and returns the seconds it lasted: the full rate while
    // something moves, a low rate while minimised or in the background, and while nothing moves until input
    // or the next scheduled change.
    float WaitInWindow(FramePacer& pacer, bool changed);
    // Hands the sound card to the scene once it has been opened.
    void AdoptAudioDevice();
    const AppOptions& Options() const { return session.Options(); }

    // Declared in teardown order, last first: the scene (in the session) goes before the window, the window
    // before SDL's video.
    std::unique_ptr<engine::SdlSubsystem> video;
    std::unique_ptr<engine::RenderTarget> target;
    std::unique_ptr<engine::SdlEventPump> pump;
    std::future<std::unique_ptr<engine::SdlAudioDevice>> audioOpening;  // until the scene has the device
    GameSession session;
};

}  // namespace app
