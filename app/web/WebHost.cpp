#include "app/web/WebHost.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/web/WebAudioDevice.h"
#include "engine/web/WebStorage.h"

namespace app {

namespace {

// A frame never lasts longer than this in game time: after the page was hidden (no animation frames at
// all) or the tab was starved, the game goes on where it was instead of jumping.
constexpr double LongestFrameSeconds = 0.25;
// How many of the latest frame times the page keeps for whoever measures it.
constexpr int KeptFrameTimes = 600;

// The page's own timing: when the first frame was drawn, and how long each frame took to step and draw.
EM_JS(void, lw_page_first_frame, (), {
    Module["lwFirstFrameMs"] = performance.now();
    var status = document.getElementById("status");
    if (status) {
        status.hidden = true;
    }
});

EM_JS(void, lw_page_frame_time, (double ms, int kept), {
    var times = Module["lwFrameMs"] || (Module["lwFrameMs"] = []);
    times.push(ms);
    if (times.length > kept) {
        times.shift();
    }
});

// A new tab, which gets no hold on this page.
EM_JS(int, lw_page_open, (const char* url), {
    try {
        // With noopener the browser hands back no window even when it opened one.
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, lw_page_ended, (), {
    var status = document.getElementById("status");
    if (status) {
        status.textContent = "The game has ended. Reload the page to play again.";
        status.hidden = false;
    }
});

}  // namespace

WebHost::WebHost(std::unique_ptr<engine::WebCanvas> canvas, AppOptions options, AppContext context)
    : canvas(std::move(canvas)), session(std::move(options), std::move(context)) {}

void WebHost::Start() {
    if (session.Claim()) {
        lw_page_ended();
        return;
    }
    engine::Scene& scene = session.GetScene();
    pump = std::make_unique<engine::WebEventPump>(*canvas, scene);
    // Hidden or closed: the scene has saved (a pause saves), and the save goes to lasting storage.
    pump->onHidden = [] { engine::WebStorage::Sync(); };
    scene.Service<engine::AudioSystem>().SetDevice(engine::WebAudioDevice::Open());
    // The application service has checked that it is a web address.
    scene.Service<engine::Application>().SetUrlOpener(
        [](const std::string& url) { return lw_page_open(url.c_str()) != 0; });
    session.Build(*this);
    emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

bool WebHost::Pump() {
    pump->Pump();
    return true;
}

int WebHost::OnAnimationFrame(double now, void* self) {
    return static_cast<WebHost*>(self)->Frame(now) ? EM_TRUE : EM_FALSE;
}

bool WebHost::Frame(double now) {
    const double seconds =
        lastFrame > 0 ? std::clamp((now - lastFrame) / 1000.0, 0.0, LongestFrameSeconds) : 1.0 / 60.0;
    lastFrame = now;
    const double began = emscripten_get_now();
    const GameSession::FrameResult frame = session.Frame(*this, float(seconds));
    lw_page_frame_time(emscripten_get_now() - began, KeptFrameTimes);
    if (!drewFirst && !frame.ended) {
        drewFirst = true;
        lw_page_first_frame();
    }
    engine::WebStorage::SyncIfWritten();
    if (frame.ended) {
        End();
        return false;
    }
    return true;
}

void WebHost::End() {
    session.Finish(false);
    engine::WebStorage::Sync();
    lw_page_ended();
}

}  // namespace app
