#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a drawn UI tree. A canvas on a root object fits that object to the display: its rectangle is
// the display size divided by the scale factor, scaled back up by it, so children are laid out in reference
// units and world space is screen pixels. The scale factor follows the reference resolution: either it blends
// the width ratio (match 0) and the height ratio (match 1) geometrically, or it takes the smaller of the two,
// so the whole reference rectangle fits the display whatever its shape. A canvas below another one is drawn
// as part of its parent's tree and shares its scale factor. Root canvases draw in ascending sorting order.
class Canvas : public Component {
  public:
    enum class ScaleMode { MatchWidthOrHeight, ShrinkToFit };

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value);
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    // Reference units to screen pixels.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    static float ComputeScaleFactor(Vector2 screen, Vector2 reference, float match);
    // The tighter of the two ratios: the reference rectangle, scaled by it, fits inside the screen.
    static float ComputeShrinkFactor(Vector2 screen, Vector2 reference);
    // The active root canvases of a scene in drawing order (sorting order, then scene order).
    static void CollectRootCanvases(const Scene& scene, std::vector<Canvas*>& out);

    // Fits the root rectangle to the display if the display or a setting changed since the last fit.
    void Refresh();

  protected:
    void OnEnable() override;

  private:
    void Fit();

    Vector2 referenceResolution{1080, 1920};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    float scaleFactor = 1;
    int fittedWidth = -1;
    int fittedHeight = -1;
};

}  // namespace engine
