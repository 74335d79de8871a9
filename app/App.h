#pragma once

#include <memory>
#include <optional>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/FrameProfile.h"
#include "engine/core/DrawData.h"
#include "engine/core/Scene.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/LogFile.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlSubsystem.h"
#include "scene/Autoplay.h"
#include "scene/GameScene.h"

namespace Ferlo {
class SettingsFile;
}

namespace app {

// One run of the game: opens the output (a window with sound, or a surface in memory), builds the scene, runs
// the frame loop until the player quits, a signal arrives or the frame count is reached, then shuts the scene
// down in order so that what is saved at exit gets saved.
class App {
  public:
    static constexpr int DefaultFrameRate = 60;
    // Another game already runs with the same data directory, or the directory cannot be locked.
    static constexpr int AlreadyRunningExitCode = 3;
    // Longest sleeps of a window's frame loop: idle (nothing moving), in the background, minimised.
    static constexpr double IdleFrameSeconds = 0.1;
    static constexpr double UnfocusedFrameSeconds = 0.1;
    static constexpr double MinimizedFrameSeconds = 0.25;

    App(AppOptions options, std::filesystem::path contentDir, std::filesystem::path fontDir = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process exit code: 0 on a normal end, 1 when something could not be started or written (a
    // screenshot, or autoplay's progress), AlreadyRunningExitCode when another game holds the data directory
    // or it cannot be locked.
    int Run();

  private:
    bool OpenOutput();
    bool RunFrames();
    // Sleeps until the next frame of a window is due and returns the seconds it lasted: the full rate while
    // something moves, a low rate while minimised or in the background, and while nothing moves until input
    // or the next scheduled change.
    float WaitInWindow(FramePacer& pacer, bool changed);
    // Profiling: notes when the word list has been read.
    void WatchWordList();
    void UseDictionarySettings(const Ferlo::SettingsFile& file);
    void StartAutoplay();
    // Autoplay: the screenshot of the level just completed, if one was asked for; false when it fails.
    bool WriteLevelScreenshot();
    int ExitCode(bool framesOk) const;

    AppOptions options;
    AppContext context;
    // Held from before the scene is built until after it has saved for the last time.
    std::optional<engine::InstanceLock> instanceLock;
    // Every log line of this session, from when the data directory is ours until after the last save.
    std::optional<engine::LogFile> logFile;
    // Declared in teardown order, last first: the scene goes before the window, the window before SDL's
    // video.
    std::unique_ptr<engine::SdlSubsystem> video;
    std::unique_ptr<engine::RenderTarget> target;
    std::unique_ptr<engine::SdlEventPump> pump;
    engine::Scene scene;
    // Ends before the scene's destructor; the scene is shut down while it still exists.
    std::unique_ptr<scene::GameScene> game;
    scene::Autoplay* autoplay = nullptr;
    int levelToShoot = 0;  // autoplay: a level whose screenshot is due after this frame's drawing
    engine::DrawData drawData;
    std::optional<FrameProfile> profile;
};

}  // namespace app
