#include "scene/GameScreenLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scene/GameScreen.h"
#include "scene/WheelAreaLayout.h"

namespace scene {

namespace {

using engine::Rect;
using engine::Vector2;

constexpr float TopBar = GameScreen::TopBarHeight;
constexpr float WheelHeight = GameScreen::WheelAreaHeight;
constexpr float WheelWidth = WheelAreaLayout::Width;
constexpr float Margin = GameScreenLayout::BoardMargin;
// Side by side, the wheel area takes at most this share of the width; the board keeps the rest.
constexpr float LandscapeWheelShare = 0.55f;

// The board runs across the screen above the wheel area and the guide line over it, below the top bar. The
// wheel area keeps its size unless the board would be too short for legible cells on screen.
GameScreenLayout::Placement Portrait(Vector2 screen, float pixelsPerUnit) {
    using L = GameScreenLayout;
    GameScreenLayout::Placement p;
    const float cell = L::MinCellPixels / std::max(pixelsPerUnit, 1e-3f);
    const float boardNeeds = float(L::BoardRowsToKeep) * cell + float(L::BoardRowsToKeep - 1) * L::CellGap;
    const float content = WheelAreaLayout::ContentHeight;
    p.wheelScale = std::clamp((screen.y - TopBar - boardNeeds) / content, L::MinWheelScale, 1.0f);
    const float wheelHeight = content * p.wheelScale;
    p.board = {Margin, wheelHeight, std::max(0.0f, screen.x - 2 * Margin),
               std::max(0.0f, screen.y - TopBar - wheelHeight)};
    p.wheelBottomCentre = {screen.x / 2, 0};
    return p;
}

// The wheel area stands on the right, centred in the height below the top bar, as large as the height and
// its share of the width allow (the info banner above the pill counts as part of it); the board fills the
// left.
GameScreenLayout::Placement Landscape(Vector2 screen) {
    GameScreenLayout::Placement p;
    p.landscape = true;
    const float below = std::max(0.0f, screen.y - TopBar);
    const float byHeight = (below - 2 * Margin) / WheelAreaLayout::ContentHeight;
    const float byWidth = screen.x * LandscapeWheelShare / WheelWidth;
    p.wheelScale = std::clamp(std::min(byHeight, byWidth), 0.0f, GameScreenLayout::MaxWheelScale);
    const float wheelWidth = WheelWidth * p.wheelScale;
    const float wheelBottom = std::max(0.0f, (below - WheelAreaLayout::ContentHeight * p.wheelScale) / 2);
    p.wheelBottomCentre = {screen.x - Margin - wheelWidth / 2, wheelBottom};
    p.board = {Margin, Margin, std::max(0.0f, screen.x - wheelWidth - 3 * Margin),
               std::max(0.0f, below - 2 * Margin)};
    return p;
}

void PlaceAt(engine::RectTransform& t, Vector2 pivot, Vector2 position, Vector2 size) {
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot(pivot);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
}

void PlaceWheel(engine::GameObject& area, const GameScreenLayout::Placement& placement) {
    engine::RectTransform& t = area.Transform();
    PlaceAt(t, {0.5f, 0}, placement.wheelBottomCentre, {WheelWidth, WheelHeight});
    t.SetLocalScale({placement.wheelScale, placement.wheelScale, 1});
}

}  // namespace

GameScreenLayout::Placement GameScreenLayout::Compute(Vector2 screen, float pixelsPerUnit) {
    return screen.x > screen.y ? Landscape(screen) : Portrait(screen, pixelsPerUnit);
}

void GameScreenLayout::Start() {
    Apply();
}

void GameScreenLayout::OnRectTransformDimensionsChange() {
    Apply();
}

void GameScreenLayout::LateUpdate() {
    if (PixelsPerUnit() != laidOutPixelsPerUnit || Transform().GetRect().Size() != laidOutSize) {
        Apply();
    }
}

float GameScreenLayout::PixelsPerUnit() const {
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void GameScreenLayout::Apply() {
    laidOutSize = Transform().GetRect().Size();
    laidOutPixelsPerUnit = PixelsPerUnit();
    const Placement placement = Compute(laidOutSize, laidOutPixelsPerUnit);
    if (engine::GameObject* board = boardArea.Get()) {
        PlaceAt(board->Transform(), {0, 0}, placement.board.Min(), placement.board.Size());
    }
    for (engine::GameObject* area : {wheelArea.Get(), wheelEffects.Get()}) {
        if (area) {
            PlaceWheel(*area, placement);
        }
    }
}

}  // namespace scene
