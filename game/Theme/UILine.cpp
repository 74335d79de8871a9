#include "game/Theme/UILine.h"

#include "game/UI/StrokeMesh.h"

namespace Bramwick {

void UILine::SetLinePoints(std::span<const engine::Vector2> points) {
    linePoints.assign(points.begin(), points.end());
    SetVerticesDirty();
}

void UILine::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    // Links of faded dots are common and cost nothing to skip.
    if (Color().a <= 0) {
        return;
    }
    Ferlo::StrokeMesh{thickness, lineRoundness, false, VertexColor()}.Build(vh, linePoints);
}

}  // namespace Bramwick
