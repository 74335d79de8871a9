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
// balance lives in the gameplay controller, and callers credit it themselves, before the coins fly. The
// counter shows the balance less the coins still owed to it (flying, or held back for a flight still to
// come), so however flights overlap and whatever the balance does meanwhile, it ends on the balance.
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

    // Shows `coins` (the balance) at once, less the coins still owed to the counter.
    void SetCoinsAmount(int coins);
    // One coin from each rectangle (a rectangle may be listed several times), bringing in the `to` - `from`
    // coins just credited: the counter steps by the same amounts as they land.
    void DoAnimateCoin(int fromCoinAmount, int toCoinAmount,
                       const std::vector<engine::RectTransform*>& fromRects);
    // One coin's flight; the counter takes in `coinsCarried` when it lands.
    void AnimateCoin(engine::RectTransform& start, float startDelay, int coinsCarried);
    // Coins credited now that a flight still to start will bring in: the counter leaves them out till then.
    void HoldCoins(int amount);
    // Held coins whose flight starts now, or that will never fly (the next figure shown includes them).
    void ReleaseHeldCoins(int amount);
    void ReleaseAllHeldCoins() { heldCoins = 0; }
    int CoinsOwed() const { return flyingCoins + heldCoins; }

  protected:
    void Awake() override;

  private:
    engine::Routine LandAfter(float seconds, int coinsCarried);
    // The balance to show: the gameplay controller's, or without one the last amount given.
    int Balance() const;
    void ShowBalance();

    int lastAmount = 0;
    int flyingCoins = 0;
    int heldCoins = 0;
};

}  // namespace Ferlo
