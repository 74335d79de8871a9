#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/MeshGraphic.h"

namespace Ferlo {

// A thick stroke through a list of points of its own local space: one quad per segment, a half-disc cap at
// each end and a rounded fill on the outer side of every bend. Optionally the points are first replaced by a
// smooth curve through them. Fewer than two points draw nothing.
class DrawLine : public engine::MeshGraphic {
  public:
    // Configured.
    float density = 10;              // half the width, and the radius of caps and bends
    int lineCircle = 8;              // triangles per cap and per bend; 0 draws square ends and open bends
    bool drawCubicSpline = false;    // smooth the points with a spline first
    int drawCubicSplinePoints = 20;  // points the spline yields (raised to the input's count when smaller)

    // The points the mesh is built from.
    const std::vector<engine::Vector2>& LinePoints() const { return linePoints; }
    // Replaces the line; consecutive repeats of a point are dropped.
    void SetDrawingPoints(const std::vector<engine::Vector2>& newPoints);

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    void Smooth();

    std::vector<engine::Vector2> linePoints;
    // Reused between calls so that a line redrawn on every pointer move does not allocate.
    std::vector<float> knotsX, knotsY, smoothX, smoothY;
};

}  // namespace Ferlo
