/*
 * Fits root canvases to the display and lists them in drawing order. Enabling a canvas or changing
 * a scale setting leads to Refresh, which runs Fit only if the display size differs from the last
 * fitted one. A canvas below another uses the outer one's scale factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

float Canvas::ComputeScaleFactor(Vector2 screen, Vector2 reference, float match) {
    // Fit divides by the result, so an empty display or reference gives 1 rather than 0.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    // Blending logarithms makes opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 1, where a plain average would give 1.25.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

float Canvas::ComputeShrinkFactor(Vector2 screen, Vector2 reference) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    // A 1080x1920 reference on a 1920x1080 screen gives min(1.78, 0.5625), so it takes up
    // 607.5x1080 pixels.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

void Canvas::CollectRootCanvases(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (const auto& root : scene.Roots()) {
        if (!root->ActiveInHierarchy()) {
            continue;
        }
        // Only the root object itself is asked, so a canvas further down is not listed.
        if (Canvas* canvas = root->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
            // Inserted in order by hand: a stable sort would take a buffer every frame.
            auto at = std::upper_bound(out.begin(), out.end(), canvas, [](const Canvas* a, const Canvas* b) {
                return a->sortingOrder < b->sortingOrder;
            });
            // The place found is after equal orders, so ties keep scene order: orders 0, 1, 0 are
            // listed as first, third, second.
            out.insert(at, canvas);
        }
    }
}

void Canvas::SetReferenceResolution(Vector2 value) {
    referenceResolution = value;
    // No display is -1 wide, so Refresh fits again even though the display is the same.
    fittedWidth = -1;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight = Mathf::Clamp01(value);
    fittedWidth = -1;
    Refresh();
}

void Canvas::SetScaleMode(ScaleMode value) {
    scaleMode = value;
    fittedWidth = -1;
    Refresh();
}

void Canvas::SetSortingOrder(int value) {
    sortingOrder = value;
    GetScene().MarkVisualChange();
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    if (const GameObject* parent = GetGameObject().Parent()) {
        if (const Canvas* outer = parent->GetComponentInParent<Canvas>()) {
            // The recursion ends at the outermost canvas; one that was never fitted answers 1.
            return outer->ScaleFactor();
        }
    }
    return scaleFactor;
}

void Canvas::Refresh() {
    if (GetGameObject().Parent()) {
        return;  // only a root object can be fitted to the display
    }
    const Display& display = GetScene().GetDisplay();
    if (display.Width() == fittedWidth && display.Height() == fittedHeight) {
        return;
    }
    fittedWidth = display.Width();
    fittedHeight = display.Height();
    Fit();
}

void Canvas::Fit() {
    Vector2 screen{float(fittedWidth), float(fittedHeight)};
    scaleFactor = scaleMode == ScaleMode::ShrinkToFit
                      ? ComputeShrinkFactor(screen, referenceResolution)
                      : ComputeScaleFactor(screen, referenceResolution, matchWidthOrHeight);
    RectTransform& t = Transform();
    // With the anchors at the corner and the pivot in the middle, the position is the centre in
    // pixels. A 2160x3840 display at factor 2 gets size 1080x1920, scale 2 and position (1080,
    // 1920).
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(screen / scaleFactor);
    t.SetLocalScale({scaleFactor, scaleFactor, 1});
    t.SetLocalEulerZ(0);
    t.SetAnchoredPosition(screen / 2);
    // Texts rasterise for the scale factor; everything is drawn again at the new size anyway.
    for (Graphic* g : GetGameObject().GetComponentsInChildren<Graphic>(true)) {
        g->SetVerticesDirty();
    }
}

void Canvas::OnEnable() {
    // A canvas is drawn and takes pointer input without further set-up.
    GetScene().Service<CanvasRenderer>();
    GetScene().Service<EventSystem>();
    Refresh();
    // Refresh does nothing if the display still has the fitted size, yet the canvas has to appear.
    GetScene().MarkVisualChange();
}

}  // namespace engine
