#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

class PhaseLanes;

// A band of light that sweeps diagonally across the rectangle in a lane of its own: from the right edge up
// and to the left, or from the left edge down and to the right. It is done when its trailing end has left
// the rectangle. When every lane of its direction is taken it goes straight back to its pool unseen.
class PhaseCircleImage : public SpawnObject {
  public:
    // Configured.
    // The trailing end of the shape.
    engine::Handle<engine::RectTransform> endMarker;
    float minWidth = 300;
    float maxWidth = 600;
    // Units per second along each axis.
    float minSpeed = 40;
    float maxSpeed = 80;
    // Half the distance between two lanes, and how far the left lanes sit below the right ones.
    float spacing = 150;
    float leftYOffset = 75;

    // State.
    bool isMoving = false;
    bool isLeft = false;
    float startY = 0;
    float speed = 0;

    void Spawned() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<float>* LanesOfDirection() const;
    bool LeftTheRectangle() const;
    void FreeLane();

    engine::Handle<PhaseLanes> lanes;
};

}  // namespace Bramwick::Tilecraft
