#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/MeshGraphic.h"

namespace Bramwick {

// A thick line through points of its own rectangle's local space, in the graphic's colour, with a half-disc
// cap at each end and the gap at each bend filled. Fewer than two points, or a transparent colour, draw
// nothing.
class UILine : public engine::MeshGraphic {
  public:
    // Configured: half the width and the radius of the caps; triangles per cap (0: square ends).
    float thickness = 2;
    int lineRoundness = 4;

    const std::vector<engine::Vector2>& LinePoints() const { return linePoints; }
    // Replaces the points (keeping the storage) and rebuilds the mesh before the next draw.
    void SetLinePoints(std::span<const engine::Vector2> points);

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    std::vector<engine::Vector2> linePoints;
};

}  // namespace Bramwick
