#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/AllocationCounter.h"
#include "app/FramePacer.h"
#include "app/QuitSignal.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/DataDirectory.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/FontLibrary.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/DictionarySettings.h"
#include "game/Save/SaveDataManager.h"
#include "game/Utils/LinkSettings.h"
#include "game/Utils/SettingsFile.h"

namespace app {

App::App(AppOptions options, std::filesystem::path contentDir, std::filesystem::path fontDir)
    : options(std::move(options)),
      context{this->options.dataDir, std::move(contentDir), std::move(fontDir), this->options.headless} {}

int App::Run() {
    QuitSignal::Install();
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
    if (!OpenOutput()) {
        return 1;
    }
    scene.GetDisplay().SetSize(target->PixelWidth(), target->PixelHeight());
    scene.Service<engine::DataDirectory>().SetPath(context.dataDir);
    if (!context.fontDir.empty()) {
        scene.Service<engine::FontLibrary>().SetFontDirectory(context.fontDir.string());
    }
    const Ferlo::SettingsFile settingsFile = Ferlo::SettingsFile::Read(context.dataDir);
    UseDictionarySettings(settingsFile);
    scene.SetService(std::make_unique<Ferlo::LinkSettings>(Ferlo::LinkSettings::Load(settingsFile)));
    // The one place the game's scene is built.
    game = scene::BuildGameScene(scene, {context.contentDir});
    if (options.autoplay) {
        StartAutoplay();
    }
    if (options.profile) {
        profile.emplace();
    }
    const bool ok = RunFrames();
    if (profile) {
        profile->Print(std::cout);
    }
    const int code = ExitCode(ok);
    // Saved at the orderly end, so what autoplay completed is on disk when the process ends.
    scene.Shutdown();
    return code;
}

// The settings file, then the command line over it.
void App::UseDictionarySettings(const Ferlo::SettingsFile& file) {
    auto settings = std::make_unique<Ferlo::DictionarySettings>(Ferlo::DictionarySettings::Load(file));
    if (options.dictionaryUrl) {
        settings->baseAddress = *options.dictionaryUrl;
    }
    if (options.dictionaryKey) {
        settings->apiKey = *options.dictionaryKey;
    }
    scene.SetService(std::move(settings));
}

void App::StartAutoplay() {
    autoplay = &game->AddAutoplay(*options.autoplay);
    autoplay->byKeyboard = options.byKeyboard;
    autoplay->onLevelPlayed = [this](const scene::Autoplay::LevelReport& report) {
        std::cout << "Level " << report.levelNumber << " completed: " << report.wordsFound << " words, "
                  << report.extraWords << " extra, " << report.coins << " coins" << std::endl;
        levelToShoot = report.levelNumber;
    };
}

bool App::WriteLevelScreenshot() {
    const int level = levelToShoot;
    levelToShoot = 0;
    if (!options.screenshotDir || level == 0) {
        return true;
    }
    char name[32];
    std::snprintf(name, sizeof name, "level-%04d.png", level);
    return engine::PngWriter::Write(*options.screenshotDir / name, target->Renderer().ReadPixels());
}

int App::ExitCode(bool framesOk) const {
    if (!framesOk) {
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

bool App::OpenOutput() {
    if (options.headless) {
        // No video driver, no display and no sound card: sounds keep time on the game clock.
        target = engine::SdlOffscreen::Create(options.windowWidth, options.windowHeight);
        return target != nullptr;
    }
    // The frame loop answers SIGINT and SIGTERM itself, the same way in both modes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video = std::make_unique<engine::SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see is no use.
    const std::string driver = video->Ok() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        std::cerr << "letterwheel: no display to open a window on; run with --headless\n";
        return false;
    }
    auto window = engine::SdlWindow::Create("Letterwheel", options.windowWidth, options.windowHeight);
    if (!window) {
        std::cerr << "letterwheel: cannot open a window; try --headless\n";
        return false;
    }
    pump = std::make_unique<engine::SdlEventPump>(*window, scene);
    target = std::move(window);
    scene.Service<engine::AudioSystem>().SetDevice(engine::SdlAudioDevice::Open());
    return true;
}

bool App::RunFrames() {
    // The game may change the target frame rate at any time; 0 or less leaves the pace to the display, which
    // here means the default rate.
    const auto& application = scene.Service<engine::Application>();
    auto currentRate = [&application] {
        return application.TargetFrameRate() > 0 ? application.TargetFrameRate() : DefaultFrameRate;
    };
    int rate = currentRate();
    FramePacer pacer(rate);
    // Headless frames all last exactly one target frame, so a run of N frames shows the same moment every
    // time.
    float fixedStep = 1.0f / float(rate);
    float elapsed = fixedStep;
    // The scene's visual version when the window last showed a frame.
    uint64_t shownVersion = 0;
    for (int frame = 1;; ++frame) {
        if (currentRate() != rate) {
            rate = currentRate();
            pacer = FramePacer(rate);
            fixedStep = 1.0f / float(rate);
        }
        FrameProfile::Frame measured;
        const uint64_t allocationsBefore = AllocationCounter::ThisThread();
        FrameProfile::Clock::time_point mark = FrameProfile::Clock::now();
        auto lap = [&mark] {
            const FrameProfile::Clock::time_point now = FrameProfile::Clock::now();
            const double seconds = std::chrono::duration<double>(now - mark).count();
            mark = now;
            return seconds;
        };
        if (QuitSignal::Requested() || (pump && !pump->Pump())) {
            return true;
        }
        // The game asks to end (the back key on the home screen).
        if (application.QuitRequested()) {
            return true;
        }
        measured.pump = lap();
        scene.Step(options.headless ? fixedStep : elapsed);
        lap();
        measured.step = scene.LastStepTimings();
        scene.Render(drawData);
        measured.render = lap();
        const bool changed = scene.VisualVersion() != shownVersion;
        const bool last = (options.frames && frame >= *options.frames) || (autoplay && autoplay->Finished());
        const bool shoot = (last && options.screenshot) || (levelToShoot != 0 && options.screenshotDir);
        // A window shows a frame only when something visible changed and it can be seen; headless, nobody
        // sees a frame that is not written out, and drawing in software is most of a frame's cost.
        const bool draw = options.headless ? shoot : changed && !pump->Minimized();
        if (draw) {
            // Only what changed is redrawn, unless the whole picture is to be written out.
            if (shoot) {
                target->Renderer().Draw(drawData);
            } else {
                target->Renderer().DrawChanges(drawData);
                measured.drawnInPart = target->Renderer().DrawnInPart();
            }
        }
        if (!WriteLevelScreenshot()) {
            return false;
        }
        if (last && options.screenshot) {
            if (!engine::PngWriter::Write(*options.screenshot, target->Renderer().ReadPixels())) {
                return false;
            }
            std::cout << "Screenshot written to " << options.screenshot->string() << "\n";
        }
        if (draw) {
            target->Present();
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
        if (last) {
            return true;
        }
        if (options.headless) {
            // Headless autoplay runs as fast as the machine allows; every frame still lasts one target frame.
            elapsed = autoplay ? fixedStep : pacer.WaitForNextFrame();
        } else {
            elapsed = WaitInWindow(pacer, changed);
        }
    }
}

float App::WaitInWindow(FramePacer& pacer, bool changed) {
    auto waitForEvent = [this](int milliseconds) {
        // A signal does not end SDL's wait; looking every so often keeps Ctrl+C quick.
        return QuitSignal::Requested() || pump->WaitForEvent(std::min(milliseconds, 50));
    };
    FramePacer::Wake wake;
    if (pump->Minimized()) {
        wake = pacer.WaitAtMost(MinimizedFrameSeconds, waitForEvent);
    } else if (changed) {
        if (pump->Focused()) {
            return pacer.WaitForNextFrame();
        }
        wake = pacer.WaitAtMost(UnfocusedFrameSeconds, waitForEvent);
    } else {
        // Nothing moved: sleep until input, or until something scheduled is due. What components poll in
        // their own Update (a clock on screen, a reply) is looked at a few times a second.
        const double scheduled = scene.SecondsUntilScheduledWork();
        if (scheduled <= pacer.PeriodSeconds()) {
            return pacer.WaitForNextFrame();
        }
        wake = pacer.WaitAtMost(std::min(scheduled, IdleFrameSeconds), waitForEvent);
    }
    const float period = float(pacer.PeriodSeconds());
    if (wake.byEvent && wake.seconds > 1.5f * period) {
        // The time slept passes in a step of its own before the input is handled, so what the input starts
        // (a press animation) begins with an ordinary frame instead of jumping by the whole sleep.
        scene.Step(wake.seconds - period);
        return period;
    }
    return wake.seconds;
}

void App::WatchWordList() {
    if (profile->WordListSeen()) {
        return;
    }
    const Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance();
    if (controller && controller->AllWords()) {
        profile->WordListReady();
    }
}

}  // namespace app
