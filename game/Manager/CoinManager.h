#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/Pool/ObjectPool.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The coin counter of the top bar and the coin flights into it. The counter only shows a number: the
// balance lives in the gameplay controller, and callers credit it themselves.
class CoinManager : public SingleComponent<CoinManager> {
  public:
    // Configured.
    engine::Handle<engine::Text> coinsAmount;
    // Where coins fly to, and the size they end with.
    engine::Handle<engine::RectTransform> coinAnimatedToTarget;
    // The layer above screens and popups in which coins fly.
    engine::Handle<engine::RectTransform> coinAnimationContent;
    // The coin image copied for each flight (built by a prefab, inactive).
    engine::Handle<engine::GameObject> coinTemplate;
    float coinAnimationTime = 0;
    float delayBetweenCoins = 0;

    std::unique_ptr<ObjectPool> coinPool;

    void SetCoinsAmount(int coins);
    // One coin from each rectangle (a rectangle may be listed several times); the counter steps from `from`
    // to `to` as they land.
    void DoAnimateCoin(int fromCoinAmount, int toCoinAmount,
                       const std::vector<engine::RectTransform*>& fromRects);
    void AnimateCoin(engine::RectTransform& start, float startDelay, int setCoinAmountTextTo);

  protected:
    void Awake() override;

  private:
    engine::Routine SetCoinsAmountAfter(float seconds, int value);
};

}  // namespace Ferlo
