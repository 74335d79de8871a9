#include "game/UI/DrawLine.h"

#include <cmath>

#include "game/UI/CubicSpline.h"
#include "game/Utils/Vector2Extension.h"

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
    const size_t n = linePoints.size();
    if (n < 2) {
        return;
    }
    PopulateCircleDot(vh, linePoints[0], linePoints[0] - linePoints[1], 180);

    bool hasPrevious = false;
    Vector2 prevDir, prevLe, prevRe;
    for (size_t i = 1; i < n; ++i) {
        Vector2 q = linePoints[i - 1];
        Vector2 p = linePoints[i];
        if (p == q) {
            continue;
        }
        Vector2 d = (p - q).Normalized();
        Vector2 o = Vector2Extension::Rotate(d, -90).Normalized() * density;
        Vector2 ls = q - o, le = p - o, re = p + o, rs = q + o;
        int first = vh.CurrentVertCount();
        const engine::Color32 colour = VertexColor();
        for (Vector2 corner : {ls, le, re, rs}) {
            vh.AddVert(engine::Vector3(corner), colour, {0, 0});
        }
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);

        if (hasPrevious) {
            // Signed turn from the previous direction: positive turns counter-clockwise, opening the right
            // side.
            float angle = std::atan2(prevDir.x * d.y - prevDir.y * d.x, prevDir.x * d.x + prevDir.y * d.y);
            float degrees = angle * 57.29578f;
            if (angle > 0) {
                if (drawCubicSpline) {
                    AddTriangle(vh, rs, prevRe, q);
                } else {
                    FillUpGap(vh, rs, prevRe, q, degrees);
                }
            } else if (angle < 0) {
                if (drawCubicSpline) {
                    AddTriangle(vh, prevLe, ls, q);
                } else {
                    FillUpGap(vh, prevLe, ls, q, degrees);
                }
            }
        }
        hasPrevious = true;
        prevDir = d;
        prevLe = le;
        prevRe = re;
    }
    PopulateCircleDot(vh, linePoints[n - 1], linePoints[n - 1] - linePoints[n - 2], 180);
}

void DrawLine::PopulateCircleDot(engine::VertexHelper& vh, Vector2 center, Vector2 direction,
                                 float angle) const {
    if (lineCircle == 0) {
        return;
    }
    Vector2 u0 = Vector2Extension::Rotate(direction, angle / 2).Normalized();
    Vector2 prev = u0;
    for (int k = 1; k <= lineCircle; ++k) {
        Vector2 uk = Vector2Extension::Rotate(u0, -float(k) * angle / float(lineCircle)).Normalized();
        AddTriangle(vh, center + prev * density, center + uk * density, center);
        prev = uk;
    }
}

void DrawLine::FillUpGap(engine::VertexHelper& vh, Vector2 point1, Vector2 point2, Vector2 pivot,
                         float angle) const {
    PopulateCircleDot(vh, pivot, (point1 + point2) * 0.5f - pivot, angle);
}

void DrawLine::AddTriangle(engine::VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 p2) const {
    int first = vh.CurrentVertCount();
    const engine::Color32 colour = VertexColor();
    vh.AddVert(engine::Vector3(p0), colour, {0, 0});
    vh.AddVert(engine::Vector3(p1), colour, {0, 0});
    vh.AddVert(engine::Vector3(p2), colour, {0, 0});
    vh.AddTriangle(first, first + 1, first + 2);
}

}  // namespace Ferlo
