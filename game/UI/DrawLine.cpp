#include "game/UI/DrawLine.h"

#include "game/UI/CubicSpline.h"
#include "game/UI/StrokeMesh.h"

namespace Ferlo {

using engine::Vector2;

void DrawLine::SetDrawingPoints(const std::vector<Vector2>& newPoints) {
    linePoints.clear();
    for (size_t i = 0; i < newPoints.size(); ++i) {
        if (i == 0 || newPoints[i] != newPoints[i - 1]) {
            linePoints.push_back(newPoints[i]);
        }
    }
    if (drawCubicSpline && linePoints.size() > 2) {
        Smooth();
    }
    SetVerticesDirty();
}

void DrawLine::Smooth() {
    if (drawCubicSplinePoints < int(linePoints.size())) {
        drawCubicSplinePoints = int(linePoints.size());
    }
    knotsX.clear();
    knotsY.clear();
    for (Vector2 p : linePoints) {
        knotsX.push_back(p.x);
        knotsY.push_back(p.y);
    }
    // Repeats are gone, so the chord-length knots strictly increase and the fit cannot fail.
    CubicSpline::FitParametric(knotsX, knotsY, drawCubicSplinePoints, smoothX, smoothY);
    linePoints.clear();
    for (size_t i = 0; i < smoothX.size(); ++i) {
        linePoints.emplace_back(smoothX[i], smoothY[i]);
    }
}

void DrawLine::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    // A smoothed line bends by tiny angles between its many short segments: one triangle closes each bend.
    StrokeMesh{density, lineCircle, drawCubicSpline, VertexColor()}.Build(vh, linePoints);
}

}  // namespace Ferlo
