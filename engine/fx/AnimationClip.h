#pragma once

#include <string>
#include <vector>

#include "engine/fx/AnimationCurve.h"

namespace engine {

// A code-authored animation: curves over time, each driving one property of the animated object or of a
// descendant named by a slash-separated path ("" is the object itself).
class AnimationClip {
  public:
    enum class Property {
        AnchoredPositionX,
        AnchoredPositionY,
        ScaleX,
        ScaleY,
        Scale,  // x and y together
        RotationZ,
        CanvasGroupAlpha,
        GraphicAlpha,  // the alpha of the Graphic's colour
        Active,        // active while the curve reads more than 0.5
    };
    struct Track {
        std::string path;
        Property property;
        AnimationCurve curve;
    };

    explicit AnimationClip(float duration, bool loop = false) : duration(duration), loop(loop) {}

    AnimationClip& Add(std::string path, Property property, AnimationCurve curve) {
        tracks.push_back({std::move(path), property, std::move(curve)});
        return *this;
    }

    float Duration() const { return duration; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }

  private:
    float duration;
    bool loop;
    std::vector<Track> tracks;
};

}  // namespace engine
