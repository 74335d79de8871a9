#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

class RainDropTrail;

// A drop that slides down the glass, shrinking as it goes and leaving a trail of droplets that linger and
// fade. It stops where it is once it has shrunk to nothing much, or at the bottom, and goes back to its
// pool when the last droplet of its trail has faded.
class RainDropSlow : public SpawnObject {
  public:
    // Configured.
    float minSize = 30;
    float maxSize = 50;
    float minDuration = 6;
    float maxDuration = 10;
    // Units per second the drop loses on each side while it slides.
    float shrinkRate = 2;
    float minShrinkSize = 12;
    // How long a droplet stays before it fades, and the fade.
    float rainDropStayDuration = 1;
    float rainDropFadeDuration = 2;
    // Seconds between two droplets.
    float rainDropSpacing = 0.2f;
    // A droplet's size relative to the drop's at that moment.
    float rainDropScaleDown = 0.4f;
    // How far to the side of the drop's path a droplet may land.
    float rainDropOffset = 4;
    engine::PrefabPtr rainDropTemplate;

    // State.
    std::vector<engine::GameObject*> activeDrops;
    bool startDropping = false;
    bool waitForDrops = false;
    float nextDropTimer = 0;
    bool nextDropDir = true;

    void Spawned() override;

  protected:
    void Update() override;

  private:
    void StopDropping();
    void LeaveDroplet();
    void DropletFaded(engine::GameObject& droplet);

    engine::Handle<RainDropTrail> trail;
};

}  // namespace Bramwick::Tilecraft
