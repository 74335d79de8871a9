#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/PixelRect.h"

namespace engine {

// Finds where a frame's picture differs from the frame drawn before it, so a target that keeps its pixels
// redraws and presents only those regions: a button's light sweep then costs the button, not the window.
// Commands are compared in drawing order by texture (and its version), clip and the vertices they use; a
// changed command damages where it was and where it is now, or, when only its vertices changed, where its
// changed triangles were and are.
class DamageTracker {
  public:
    // More regions than this are merged, so a frame of many small changes (particles, twinkles, drifting
    // leaves) still hands the target a short list.
    static constexpr int MaxRegions = 32;

    // The regions where `frame` differs from the frame last given, clipped to the display and merged; one
    // region of the whole display when there is no frame to compare with (the first, after Invalidate, or
    // a new display size) or when most of it changed; none when nothing visible changed. `frame` is kept
    // to compare the next one with.
    const std::vector<PixelRect>& Update(const DrawData& frame);
    // The next Update covers the whole display: the target lost what it showed (exposed, resized).
    void Invalidate() { valid = false; }
    // Whether the last Update covered the whole display.
    bool WholeDisplay() const { return regions.size() == 1 && regions.front() == Display(); }

  private:
    struct Command {
        uint32_t textureId = 0;
        uint32_t textureVersion = 0;
        ClipRect clip;
        int firstIndex = 0;
        int indexCount = 0;
        PixelRect bounds;
        bool inRange = false;  // every index names a vertex, so its vertices can be compared
    };
    PixelRect Display() const { return {0, 0, width, height}; }
    // Where `command` draws; false when one of its indices names no vertex (it is then taken to cover the
    // display).
    bool Measure(const DrawData& frame, const DrawCommand& command, PixelRect& bounds) const;
    bool Same(const Command& was, const DrawData& frame, const Command& now) const;
    // Whether `now` is `was` with its vertices changed, so the two can be compared triangle by triangle.
    static bool Comparable(const Command& was, const Command& now);
    void AddChangedTriangles(const DrawData& frame, const Command& was, const Command& now);
    PixelRect TriangleBounds(const DrawVertex* const* corners, const ClipRect& clip) const;
    // The pixels an area of the display touches, with a pixel of margin, inside `clip`.
    PixelRect Bounds(float left, float top, float right, float bottom, const ClipRect& clip) const;
    void Compare(const DrawData& frame);
    void Add(PixelRect rect);
    void Keep(const DrawData& frame);

    std::vector<Command> previous;
    std::vector<Command> current;
    std::vector<DrawVertex> previousVertices;
    std::vector<int> previousIndices;
    std::vector<PixelRect> regions;
    int width = 0;
    int height = 0;
    bool valid = false;
};

}  // namespace engine
