/*
 * Keeps a graphic's mesh and rebuilds it on demand. Colour, tint and size changes go through
 * SetVerticesDirty, which sets a flag and tells the scene; RebuildIfDirty later refills the mesh
 * through OnPopulateMesh and raises the version, so data derived from the mesh can be seen to be
 * out of date.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Scene.h"

namespace engine {

void Graphic::SetColor(engine::Color value) {
    if (color == value) {
        return;
    }
    color = value;
    SetVerticesDirty();
}

void Graphic::SetTint(engine::Color value) {
    if (tint == value) {
        return;
    }
    tint = value;
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    dirty = true;
    GetScene().MarkVisualChange();
}

void Graphic::RebuildIfDirty() {
    if (!dirty && !MeshStale()) {
        return;
    }
    // Cleared before populating, so a SetVerticesDirty made during OnPopulateMesh still causes
    // another rebuild.
    dirty = false;
    mesh.Clear();
    OnPopulateMesh(mesh);
    ++meshVersion;
}

bool Graphic::Raycast(Vector2 screen) const {
    // Something scaled to nothing covers no point (its inverse would map every point onto its pivot).
    const Matrix2D& m = Transform().LocalToWorld();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-10f) {
        return false;
    }
    return Transform().ContainsScreenPoint(screen);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect& r = Transform().GetRect();
    Color32 c = VertexColor();
    // v runs down the texture, so the bottom edge gets v 1.
    vh.AddVert({r.XMin(), r.YMin()}, c, {0, 1});
    vh.AddVert({r.XMin(), r.YMax()}, c, {0, 0});
    vh.AddVert({r.XMax(), r.YMax()}, c, {1, 0});
    vh.AddVert({r.XMax(), r.YMin()}, c, {1, 1});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
    // Showing or hiding leaves the mesh as it is, so only the scene is told.
    GetScene().MarkVisualChange();
}

void Graphic::OnDisable() {
    GetScene().MarkVisualChange();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

}  // namespace engine
