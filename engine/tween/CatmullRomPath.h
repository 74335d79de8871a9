#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through a list of points, walked at constant speed: Evaluate(f) is the point a fraction f of the
// path's length from its start. The length is measured along `resolution` chords per segment, and the walk
// follows those measurements, so the path passes through point i exactly at FractionAt(i).
//
// A Catmull-Rom path is the uniform spline through the points, with an end segment mirrored beyond each end.
// Points that repeat the one before them are dropped: a zero-length step would otherwise make the spline
// swing backwards around it.
class CatmullRomPath {
  public:
    CatmullRomPath() = default;
    CatmullRomPath(const std::vector<Vector3>& points, PathType type, int resolution);

    Vector3 Evaluate(float fraction) const;
    float Length() const { return samples.empty() ? 0 : samples.back(); }
    // Where along the path (0..1) it passes through the given point (an index into the points it was made
    // from).
    float FractionAt(size_t pointIndex) const;

  private:
    Vector3 OnSegment(size_t segment, float u) const;

    std::vector<Vector3> points;
    std::vector<size_t> kept;  // for each given point, its index in `points`
    PathType type = PathType::CatmullRom;
    int resolution = 1;
    std::vector<float> samples;  // cumulative length at each chord end, resolution per segment
};

}  // namespace engine
