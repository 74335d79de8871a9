#include "app/App.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "app/QuitSignal.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/soft/SoftOffscreen.h"

namespace app {

App::App(AppOptions appOptions, std::filesystem::path contentDir, std::filesystem::path fontDir)
    : session(appOptions, AppContext{appOptions.dataDir, std::move(contentDir), std::move(fontDir),
                                     appOptions.headless}) {}

int App::Run() {
    QuitSignal::Install();
    if (const std::optional<int> code = session.Claim()) {
        return *code;
    }
    if (!OpenOutput()) {
        return 1;
    }
    session.Build(*this);
    return session.Finish(!RunFrames());
}

bool App::Pump() {
    return !QuitSignal::Requested() && (!pump || pump->Pump());
}

bool App::WritePicture(const std::filesystem::path& path, const engine::RgbaImage& image) {
    return engine::PngWriter::Write(path, image);
}

bool App::OpenOutput() {
    if (Options().headless) {
        // No video driver, no display and no sound card: sounds keep time on the game clock.
        target = engine::SoftOffscreen::Create(Options().windowWidth, Options().windowHeight);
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
    auto window = engine::SdlWindow::Create("Letterwheel", Options().windowWidth, Options().windowHeight,
                                            Options().renderer);
    if (!window) {
        std::cerr << "letterwheel: cannot open a window; try --headless\n";
        return false;
    }
    engine::Scene& scene = session.GetScene();
    pump = std::make_unique<engine::SdlEventPump>(*window, scene);
    target = std::move(window);
    // Opening the sound card would hold the first frame back; sounds are heard once it is open.
    audioOpening = engine::SdlAudioDevice::OpenInBackground();
    return true;
}

bool App::RunFrames() {
    // The game may change the target frame rate at any time; 0 or less leaves the pace to the display, which
    // here means the default rate.
    const auto& application = session.GetScene().Service<engine::Application>();
    auto currentRate = [&application] {
        return application.TargetFrameRate() > 0 ? application.TargetFrameRate() : DefaultFrameRate;
    };
    int rate = currentRate();
    FramePacer pacer(rate);
    // Headless frames all last exactly one target frame, so a run of N frames shows the same moment every
    // time.
    float fixedStep = 1.0f / float(rate);
    float elapsed = fixedStep;
    for (;;) {
        if (currentRate() != rate) {
            rate = currentRate();
            pacer = FramePacer(rate);
            fixedStep = 1.0f / float(rate);
        }
        const GameSession::FrameResult frame = session.Frame(*this, Options().headless ? fixedStep : elapsed);
        AdoptAudioDevice();
        if (frame.ended) {
            return !frame.failed;
        }
        if (Options().headless) {
            // Headless autoplay runs as fast as the machine allows; every frame still lasts one target frame.
            elapsed = Options().autoplay ? fixedStep : pacer.WaitForNextFrame();
        } else {
            elapsed = WaitInWindow(pacer, frame.changed);
        }
    }
}

void App::AdoptAudioDevice() {
    using namespace std::chrono_literals;
    if (audioOpening.valid() && audioOpening.wait_for(0s) == std::future_status::ready) {
        session.GetScene().Service<engine::AudioSystem>().SetDevice(audioOpening.get());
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
        const double scheduled = session.GetScene().SecondsUntilScheduledWork();
        if (scheduled <= pacer.PeriodSeconds()) {
            return pacer.WaitForNextFrame();
        }
        wake = pacer.WaitAtMost(std::min(scheduled, IdleFrameSeconds), waitForEvent);
    }
    const float period = float(pacer.PeriodSeconds());
    if (wake.byEvent && wake.seconds > 1.5f * period) {
        // The time slept passes in a step of its own before the input is handled, so what the input starts
        // (a press animation) begins with an ordinary frame instead of jumping by the whole sleep.
        session.GetScene().Step(wake.seconds - period);
        return period;
    }
    return wake.seconds;
}

}  // namespace app
