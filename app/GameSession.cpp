#include "app/GameSession.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/DataDirectory.h"
#include "engine/ui/FontLibrary.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/DictionarySettings.h"
#include "game/Save/SaveDataManager.h"
#include "game/Utils/LinkSettings.h"
#include "game/Utils/SettingsFile.h"

namespace app {

GameSession::GameSession(AppOptions options, AppContext context)
    : options(std::move(options)), context(std::move(context)) {}

std::optional<int> GameSession::Claim() {
    std::error_code ec;
    std::filesystem::create_directories(context.dataDir, ec);
    if (ec || !std::filesystem::is_directory(context.dataDir)) {
        std::cerr << "letterwheel: cannot create the data directory " << context.dataDir << ": "
                  << ec.message() << "\n";
        return 1;
    }
    instanceLock.emplace(context.dataDir);
    if (instanceLock->Result() == engine::InstanceLock::Outcome::HeldElsewhere) {
        std::cerr << "letterwheel: the game is already running with the data directory " << context.dataDir
                  << "; close it first, or give this one another --data-dir\n";
        return AlreadyRunningExitCode;
    }
    if (instanceLock->Result() == engine::InstanceLock::Outcome::Unavailable) {
        // Without the lock nothing keeps a second game off the directory, and two games write each other's
        // progress over: neither may write there.
        std::cerr << "letterwheel: cannot take the data directory " << context.dataDir << " ("
                  << instanceLock->Error()
                  << "); nothing there is changed. Fix it, or give another --data-dir\n";
        return AlreadyRunningExitCode;
    }
    // Only the one game that holds the data directory turns its logs over.
    logFile.emplace(context.dataDir / "logs", "letterwheel");
    engine::Log::Info("[App] Letterwheel " + engine::BuildVersion::Text() + ", content " +
                      context.contentDir.string() + ", fonts " +
                      (context.fontDir.empty() ? std::string("of the system") : context.fontDir.string()) +
                      ", data " + context.dataDir.string());
    if (!std::filesystem::is_directory(context.contentDir)) {
        // Logged, so the log file a desktop launch leaves behind says it too.
        engine::Log::Error("[App] The game's content is missing: " + context.contentDir.string() +
                           " is not a directory (reinstall the game, or set LW_CONTENT_DIR)");
        return 1;
    }
    return std::nullopt;
}

void GameSession::Build(FrameHost& host) {
    scene.GetDisplay().SetSize(host.Target().PixelWidth(), host.Target().PixelHeight());
    scene.Service<engine::DataDirectory>().SetPath(context.dataDir);
    if (!context.fontDir.empty()) {
        scene.Service<engine::FontLibrary>().SetFontDirectory(context.fontDir.string());
    }
    const Ferlo::SettingsFile settingsFile = Ferlo::SettingsFile::Read(context.dataDir);
    UseDictionarySettings(settingsFile);
    scene.SetService(std::make_unique<Ferlo::LinkSettings>(Ferlo::LinkSettings::Load(settingsFile)));
    // The one place the game's scene is built.
    scene::GameSceneSettings settings{context.contentDir};
    settings.contentFallback = context.contentFallback;
    game = scene::BuildGameScene(scene, settings);
    if (options.autoplay) {
        StartAutoplay();
    }
    if (options.profile) {
        profile.emplace();
        rendererName = std::string(host.Target().Renderer().Name());
    }
}

// The settings file, then the command line over it.
void GameSession::UseDictionarySettings(const Ferlo::SettingsFile& file) {
    auto settings = std::make_unique<Ferlo::DictionarySettings>(Ferlo::DictionarySettings::Load(file));
    if (options.dictionaryUrl) {
        settings->baseAddress = *options.dictionaryUrl;
    }
    if (options.dictionaryKey) {
        settings->apiKey = *options.dictionaryKey;
    }
    scene.SetService(std::move(settings));
}

void GameSession::StartAutoplay() {
    autoplay = &game->AddAutoplay(*options.autoplay);
    autoplay->byKeyboard = options.byKeyboard;
    autoplay->onLevelPlayed = [this](const scene::Autoplay::LevelReport& report) {
        std::cout << "Level " << report.levelNumber << " completed: " << report.wordsFound << " words, "
                  << report.extraWords << " extra, " << report.coins << " coins" << std::endl;
        levelToShoot = report.levelNumber;
    };
}

bool GameSession::WriteLevelScreenshot(FrameHost& host) {
    const int level = levelToShoot;
    levelToShoot = 0;
    if (!options.screenshotDir || level == 0) {
        return true;
    }
    char name[32];
    std::snprintf(name, sizeof name, "level-%04d.png", level);
    return host.WritePicture(*options.screenshotDir / name, host.Target().Renderer().ReadPixels());
}

GameSession::FrameResult GameSession::Frame(FrameHost& host, float elapsed) {
    ++frame;
    FrameResult result;
    FrameProfile::Frame measured;
    const uint64_t allocationsBefore = AllocationCounter::ThisThread();
    FrameProfile::Clock::time_point mark = FrameProfile::Clock::now();
    auto lap = [&mark] {
        const FrameProfile::Clock::time_point now = FrameProfile::Clock::now();
        const double seconds = std::chrono::duration<double>(now - mark).count();
        mark = now;
        return seconds;
    };
    // The player or the game (the back key on the home screen) asks to end.
    if (!host.Pump() || scene.Service<engine::Application>().QuitRequested()) {
        result.ended = true;
        return result;
    }
    measured.pump = lap();
    scene.Step(elapsed);
    lap();
    measured.step = scene.LastStepTimings();
    scene.Render(drawData);
    measured.render = lap();
    const bool changed = scene.VisualVersion() != shownVersion;
    const bool last = (options.frames && frame >= *options.frames) || (autoplay && autoplay->Finished());
    const bool shoot = (last && options.screenshot) || (levelToShoot != 0 && options.screenshotDir);
    // An output shows a frame only when something visible changed and it can be seen, or when it is to be
    // written out (a GL output keeps no picture once shown); headless, nobody sees a frame that is not
    // written out, and drawing in software is most of a frame's cost.
    const bool draw = options.headless ? shoot : (changed || shoot) && !host.Hidden();
    engine::RenderTarget& target = host.Target();
    if (draw) {
        // Only what changed is redrawn, unless the whole picture is to be written out.
        if (shoot) {
            target.Renderer().Draw(drawData);
        } else {
            target.Renderer().DrawChanges(drawData);
            measured.drawnInPart = target.Renderer().DrawnInPart();
        }
    }
    result.failed = !WriteLevelScreenshot(host);
    if (!result.failed && last && options.screenshot) {
        result.failed = !host.WritePicture(*options.screenshot, target.Renderer().ReadPixels());
        if (!result.failed) {
            std::cout << "Screenshot written to " << options.screenshot->string() << "\n";
        }
    }
    if (result.failed) {
        result.ended = true;
        return result;
    }
    if (draw) {
        target.Present();
    }
    measured.backendDraw = lap();
    if (draw || options.headless) {
        shownVersion = scene.VisualVersion();
    }
    scene.EndFrame();
    measured.rebuilt = changed;
    measured.allocations = AllocationCounter::ThisThread() - allocationsBefore;
    if (profile) {
        profile->Add(measured);
        WatchWordList();
    }
    result.changed = changed;
    result.ended = last;
    return result;
}

int GameSession::Finish(bool failed) {
    if (profile) {
        profile->Print(std::cout, rendererName);
    }
    const int code = ExitCode(failed);
    // Saved at the orderly end, so what autoplay completed is on disk when the process ends.
    scene.Shutdown();
    return code;
}

int GameSession::ExitCode(bool failed) const {
    if (failed) {
        return 1;
    }
    if (autoplay) {
        if (!autoplay->Finished()) {
            std::cerr << "letterwheel: autoplay stopped before it had played " << *options.autoplay
                      << " levels\n";
            return 1;
        }
        if (!autoplay->Failure().empty()) {
            std::cerr << "letterwheel: autoplay failed: " << autoplay->Failure() << "\n";
            return 1;
        }
        Ferlo::SaveDataManager* store =
            Ferlo::SaveDataManager::IsExists() ? Ferlo::SaveDataManager::Instance() : nullptr;
        if (store && store->Status().WriteFailing()) {
            std::cerr << "letterwheel: the levels played could not be saved (the log says why)\n";
            return 1;
        }
    }
    return 0;
}

void GameSession::WatchWordList() {
    if (profile->WordListSeen()) {
        return;
    }
    const Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance();
    if (controller && controller->AllWords()) {
        profile->WordListReady();
    }
}

}  // namespace app
