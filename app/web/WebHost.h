#pragma once

#include <memory>

#include "app/FrameHost.h"
#include "app/GameSession.h"
#include "engine/web/WebCanvas.h"
#include "engine/web/WebEventPump.h"

namespace app {

// The game in a page: the session's frames run on the browser's animation frames (paced by the display,
// none while the page is hidden), input comes from the page's events, sound from Web Audio, and what the
// game writes to its data directory goes to IndexedDB after each frame that wrote it.
class WebHost : public FrameHost {
  public:
    WebHost(std::unique_ptr<engine::WebCanvas> canvas, AppOptions options, AppContext context);

    // Builds the scene and starts the animation frames.
    void Start();

    engine::RenderTarget& Target() override { return *canvas; }
    bool Pump() override;
    bool Hidden() const override { return pump->Hidden(); }
    // A page writes no files outside its storage; screenshots are the browser's business.
    bool WritePicture(const std::filesystem::path&, const engine::RgbaImage&) override { return false; }

    const engine::WebCanvas& Canvas() const { return *canvas; }
    const engine::Scene& GetScene() const { return session.GetScene(); }

  private:
    static int OnAnimationFrame(double now, void* self);
    bool Frame(double now);
    void End();

    std::unique_ptr<engine::WebCanvas> canvas;
    // The session (and its scene) goes before the pump and the canvas.
    std::unique_ptr<engine::WebEventPump> pump;
    GameSession session;
    double lastFrame = 0;
    bool drewFirst = false;
};

}  // namespace app
