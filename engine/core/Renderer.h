#pragma once

#include <string_view>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/PixelRect.h"
#include "engine/core/RgbaImage.h"

namespace engine {

// Draws the engine's draw data into one target (a window or a picture in memory). Each backend is one
// implementation; the frame loop, the screenshots and the tests speak only to this.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // Draws the whole frame: clears the target and draws every command in order.
    virtual void Draw(const DrawData& data) = 0;
    // Draws what differs from the frame drawn before and returns the regions drawn, which presenting
    // shows; none when the picture is the same. A target that keeps its pixels may draw only those
    // regions; one that does not redraws whole on any change.
    virtual const std::vector<PixelRect>& DrawChanges(const DrawData& data) = 0;
    // The next frame is drawn whole: what the target shows was lost (exposed, resized).
    virtual void Invalidate() = 0;
    // The regions the last Draw or DrawChanges drew.
    virtual const std::vector<PixelRect>& Drawn() const = 0;
    // Whether the last frame was drawn in part: some regions, not the whole target.
    virtual bool DrawnInPart() const = 0;
    // What is on the target now (after drawing, before presenting).
    virtual RgbaImage ReadPixels() const = 0;
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    // Which renderer this is, for the log and the frame profile.
    virtual std::string_view Name() const = 0;
};

}  // namespace engine
