#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace scene {

// Places the puzzle screen's two halves in whatever rectangle the screen has. A screen taller than wide
// stacks them: the board between the top bar and the wheel area, which runs along the bottom. A screen wider
// than tall puts them side by side under the top bar: the board on the left, the wheel area with all its
// buttons on the right, enlarged to use the height. Both halves keep the components and the wheel area's own
// layout; only their rectangles move. Runs whenever the screen's rectangle changes size, so a live resize
// re-lays the screen at once, and whenever the canvas's scale changes.
class GameScreenLayout : public engine::Component {
  public:
    // Where the halves go in a screen of a given size (reference units, origin bottom left).
    struct Placement {
        bool landscape = false;
        engine::Rect board;
        engine::Vector2 wheelBottomCentre;
        float wheelScale = 1;
    };

    static constexpr float BoardMargin = 40;
    // The wheel area never grows beyond this in a wide window: its buttons would outgrow the board's cells.
    static constexpr float MaxWheelScale = 1.5f;
    // In a small portrait window the wheel area gives up to this share of its height so that the tallest
    // board (BoardRowsToKeep rows, CellGap apart) keeps cells of MinCellPixels on screen: the smallest a
    // letter cell can be and its letter (six tenths of it) still be read.
    static constexpr float MinWheelScale = 0.7f;
    static constexpr int BoardRowsToKeep = 10;
    static constexpr float CellGap = 10;
    static constexpr float MinCellPixels = 20;

    engine::Handle<engine::GameObject> boardArea;
    engine::Handle<engine::GameObject> wheelArea;
    // Follows the wheel area exactly: the effects drawn above the board and the wheel that centre on the
    // wheel.
    engine::Handle<engine::GameObject> wheelEffects;

    // `pixelsPerUnit`: the canvas's scale factor, screen pixels per reference unit.
    static Placement Compute(engine::Vector2 screen, float pixelsPerUnit);
    // Lays the halves out for the screen's current rectangle.
    void Apply();

  protected:
    void Start() override;
    void OnRectTransformDimensionsChange() override;
    // A window of the same shape at another size keeps the screen's rectangle but not its pixels per unit.
    void LateUpdate() override;

  private:
    float PixelsPerUnit() const;

    engine::Vector2 laidOutSize;
    float laidOutPixelsPerUnit = 0;
};

}  // namespace scene
