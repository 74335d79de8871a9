#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/FrameHost.h"
#include "app/FrameProfile.h"
#include "engine/core/DrawData.h"
#include "engine/core/Scene.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/LogFile.h"
#include "scene/Autoplay.h"
#include "scene/GameScene.h"

namespace Ferlo {
class SettingsFile;
}

namespace app {

// One game from start to end, whatever runs its frames: claims the data directory, builds the scene, steps
// and draws one frame at a time for the desktop's loop or the browser's animation frames, and shuts the
// scene down in order so that what is saved at exit gets saved.
class GameSession {
  public:
    // Another game already runs with the same data directory, or the directory cannot be locked.
    static constexpr int AlreadyRunningExitCode = 3;

    GameSession(AppOptions options, AppContext context);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Creates and claims the data directory and opens the log: the exit code when the game cannot start.
    std::optional<int> Claim();
    // The scene exists from construction on, so a host can attach its input and sound before Build.
    engine::Scene& GetScene() { return scene; }
    const engine::Scene& GetScene() const { return scene; }
    // Builds the game's scene for the host's output; the first frame may follow.
    void Build(FrameHost& host);

    struct FrameResult {
        bool ended = false;    // the last frame: the player quit, or the asked-for frames or levels are done
        bool failed = false;   // a screenshot could not be written
        bool changed = false;  // something visible changed in this frame
    };
    // Input, one step of `elapsed` seconds, drawing when someone can see it, then the frame's end.
    FrameResult Frame(FrameHost& host, float elapsed);

    // The exit code for a run whose frames ended with `failed`, after shutting the scene down (it saves).
    int Finish(bool failed);

    const AppOptions& Options() const { return options; }

  private:
    void UseDictionarySettings(const Ferlo::SettingsFile& file);
    void StartAutoplay();
    // Autoplay: the screenshot of the level just completed, if one was asked for; false when it fails.
    bool WriteLevelScreenshot(FrameHost& host);
    // Profiling: notes when the word list has been read.
    void WatchWordList();
    int ExitCode(bool failed) const;

    AppOptions options;
    AppContext context;
    // Held from before the scene is built until after it has saved for the last time.
    std::optional<engine::InstanceLock> instanceLock;
    // Every log line of this session, from when the data directory is ours until after the last save.
    std::optional<engine::LogFile> logFile;
    engine::Scene scene;
    // Ends before the scene's destructor; the scene is shut down while it still exists.
    std::unique_ptr<scene::GameScene> game;
    scene::Autoplay* autoplay = nullptr;
    int levelToShoot = 0;  // autoplay: a level whose screenshot is due after this frame's drawing
    int frame = 0;
    // The scene's visual version when the output last showed a frame.
    uint64_t shownVersion = 0;
    engine::DrawData drawData;
    std::optional<FrameProfile> profile;
    std::string rendererName;  // profiled runs: who drew the frames
};

}  // namespace app
