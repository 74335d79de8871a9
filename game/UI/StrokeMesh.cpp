/*
 * Turns a list of points into triangles appended to a vertex helper. Build adds a cap, then a quad
 * for each segment with a fill where it meets the previous one, then the other cap. Caps and
 * rounded bends share Fan, and bends are filled separately because neighbouring quads leave a
 * wedge open on the outer side.
 */
#include "game/UI/StrokeMesh.h"

#include <cmath>

#include "game/Utils/Vector2Extension.h"

namespace Ferlo {

using engine::Vector2;

void StrokeMesh::Build(engine::VertexHelper& vh, std::span<const Vector2> points) const {
    const size_t n = points.size();
    if (n < 2) {
        return;
    }
    Fan(vh, points[0], points[0] - points[1], 180);

    bool hasPrevious = false;
    Vector2 prevDir, prevLe, prevRe;
    for (size_t i = 1; i < n; ++i) {
        Vector2 q = points[i - 1];
        Vector2 p = points[i];
        // A repeated point has no direction to normalise. Skipping it keeps the previous segment's
        // values, so the bend across it is still closed.
        if (p == q) {
            continue;
        }
        Vector2 d = (p - q).Normalized();
        // Points to the right of the direction. For d = (1, 0) and halfWidth 10 it is (0, -10), so
        // the left corners subtract it and the right ones add it.
        Vector2 o = Vector2Extension::Rotate(d, -90).Normalized() * halfWidth;
        Vector2 ls = q - o, le = p - o, re = p + o, rs = q + o;
        // Indices count from what the helper already holds, so the stroke can be added to existing
        // geometry.
        int first = vh.CurrentVertCount();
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
                if (singleTriangleBends) {
                    Triangle(vh, rs, prevRe, q);
                } else {
                    FillBend(vh, rs, prevRe, q, degrees);
                }
            } else if (angle < 0) {
                if (singleTriangleBends) {
                    Triangle(vh, prevLe, ls, q);
                } else {
                    FillBend(vh, prevLe, ls, q, degrees);
                }
            }
        }
        hasPrevious = true;
        prevDir = d;
        prevLe = le;
        prevRe = re;
    }
    Fan(vh, points[n - 1], points[n - 1] - points[n - 2], 180);
}

// Starts half the angle to one side of the direction and sweeps across it. A cap of 180 degrees
// with roundness 8 takes steps of 22.5 degrees.
void StrokeMesh::Fan(engine::VertexHelper& vh, Vector2 center, Vector2 direction, float angle) const {
    if (roundness == 0) {
        return;
    }
    Vector2 u0 = Vector2Extension::Rotate(direction, angle / 2).Normalized();
    Vector2 prev = u0;
    for (int k = 1; k <= roundness; ++k) {
        Vector2 uk = Vector2Extension::Rotate(u0, -float(k) * angle / float(roundness)).Normalized();
        Triangle(vh, center + prev * halfWidth, center + uk * halfWidth, center);
        prev = uk;
    }
}

void StrokeMesh::FillBend(engine::VertexHelper& vh, Vector2 point1, Vector2 point2, Vector2 pivot,
                          float angle) const {
    // The midpoint of the two open corners, seen from the pivot, points into the middle of the
    // gap, so the sector spans it from corner to corner.
    Fan(vh, pivot, (point1 + point2) * 0.5f - pivot, angle);
}

void StrokeMesh::Triangle(engine::VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 p2) const {
    int first = vh.CurrentVertCount();
    vh.AddVert(engine::Vector3(p0), colour, {0, 0});
    vh.AddVert(engine::Vector3(p1), colour, {0, 0});
    vh.AddVert(engine::Vector3(p2), colour, {0, 0});
    vh.AddTriangle(first, first + 1, first + 2);
}

}  // namespace Ferlo
