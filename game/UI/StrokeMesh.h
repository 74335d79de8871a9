#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ui/VertexHelper.h"

namespace Ferlo {

// The triangles of a thick stroke through points: one quad per segment reaching `halfWidth` to both sides, a
// half-disc cap at each end facing away from the line and a fill on the outer side of every bend. Fewer
// than two points give nothing. The selection line and the background's link lines both draw with it.
struct StrokeMesh {
    float halfWidth = 10;
    // Triangles per cap and per rounded bend; 0 leaves square ends and open bends.
    int roundness = 8;
    // A line smoothed into many short segments bends by tiny angles: one triangle closes each bend.
    bool singleTriangleBends = false;
    engine::Color32 colour;

    void Build(engine::VertexHelper& vh, std::span<const engine::Vector2> points) const;

  private:
    // A fan of `roundness` triangles: the sector of radius `halfWidth` around `center`, `angle` degrees
    // wide, centred on `direction`.
    void Fan(engine::VertexHelper& vh, engine::Vector2 center, engine::Vector2 direction, float angle) const;
    // Closes the outer corner of a bend between the corners point1 and point2 of the two segments.
    void FillBend(engine::VertexHelper& vh, engine::Vector2 point1, engine::Vector2 point2,
                  engine::Vector2 pivot, float angle) const;
    void Triangle(engine::VertexHelper& vh, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2) const;
};

}  // namespace Ferlo
