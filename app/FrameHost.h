#pragma once

#include <filesystem>

#include "engine/core/RenderTarget.h"
#include "engine/core/RgbaImage.h"

namespace app {

// The platform side of a run, as the frame step sees it: where frames go, where input comes from, and
// whether anyone can see the output. A desktop window, a picture in memory and a browser page are hosts.
class FrameHost {
  public:
    virtual ~FrameHost() = default;
    virtual engine::RenderTarget& Target() = 0;
    // Hands what arrived since the last frame to the scene; false once the player asked to quit.
    virtual bool Pump() = 0;
    // Nothing drawn can be seen now (a minimised window, a hidden page): frames are stepped, not drawn.
    virtual bool Hidden() const = 0;
    // Writes a screenshot; false, and the log says why, when it cannot.
    virtual bool WritePicture(const std::filesystem::path& path, const engine::RgbaImage& image) = 0;
};

}  // namespace app
