#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "game/Theme/ObjectPool.h"

namespace Bramwick::Tilecraft {

// The droplets that the slow rain drops of one spawner leave behind them, from one pool they all share.
// It lives on the spawner, so it goes when the background goes and a new background starts afresh.
class RainDropTrail : public engine::Component {
  public:
    // The trail of the spawner `spawner`, made on first use from `dropletTemplate` with one droplet ready.
    static RainDropTrail& Of(engine::RectTransform& spawner, const engine::PrefabPtr& dropletTemplate);

    // A droplet in the template's own colour, shown under the spawner.
    engine::GameObject* TakeDroplet();
    void ReturnDroplet(engine::GameObject& droplet);

  private:
    std::unique_ptr<ObjectPool> rainDropPool;
    // Droplets fade out, so each one taken gets the template's colour back.
    engine::Color dropletColor = engine::Color::White();
};

}  // namespace Bramwick::Tilecraft
