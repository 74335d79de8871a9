/*
 * Steps the coin counter as coins land and runs the flights themselves. DoAnimateCoin splits a
 * credited amount over the start rectangles, AnimateCoin adds a share to flyingCoins and moves a
 * pooled coin, and LandAfter takes the share off again and redraws the counter. Picture and figure
 * end separately: animation callbacks give the coin back to the pool, while a timed routine
 * settles the number.
 */
#include "game/Manager/CoinManager.h"

#include <algorithm>
#include <string>

#include "game/Manager/GamePlayController.h"
#include "game/Sound/SoundIds.h"
#include "game/Sound/SoundsManager.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

// Without a template or a layer coinPool stays null, and AnimateCoin then steps the counter with
// no coin to see.
void CoinManager::Awake() {
    SetInstance();
    if (coinTemplate && coinAnimationContent) {
        coinPool = std::make_unique<ObjectPool>(*coinTemplate, 1, *coinAnimationContent);
    }
}

void CoinManager::SetCoinsAmount(int coins) {
    // With a balance of 520 and 20 coins owed the text reads 500; lastAmount keeps 520, which
    // Balance falls back on without a controller.
    lastAmount = coins;
    if (engine::Text* text = coinsAmount.Get()) {
        text->SetText(std::to_string(coins - CoinsOwed()));
    }
}

int CoinManager::Balance() const {
    const GamePlayController* game =
        GamePlayController::IsExists() ? GamePlayController::Instance() : nullptr;
    return game ? game->Coins : lastAmount;
}

void CoinManager::ShowBalance() {
    SetCoinsAmount(Balance());
}

void CoinManager::HoldCoins(int amount) {
    heldCoins += amount;
}

// The clamp keeps a release from taking heldCoins below zero: with 30 held, releasing 50 leaves 0,
// and a negative amount changes nothing.
void CoinManager::ReleaseHeldCoins(int amount) {
    heldCoins -= std::clamp(amount, 0, heldCoins);
}

void CoinManager::DoAnimateCoin(int fromCoinAmount, int toCoinAmount,
                                const std::vector<engine::RectTransform*>& fromRects) {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->PlaySoundById(SoundIds::CoinsAwarded);
    }
    const size_t count = fromRects.size();
    int landed = fromCoinAmount;
    // Going from 100 to 110 with three coins, the counter stands at 103, 106 and 110, so they
    // carry 3, 3 and 4.
    for (size_t i = 0; i < count; ++i) {
        // Where the counter stands once this coin has landed; the last one lands on exactly the end amount.
        const double step = double(toCoinAmount - fromCoinAmount) * double(i + 1) / double(count);
        const int value = int(double(fromCoinAmount) + step);
        // A null rectangle sends no coin and leaves landed as it was, so the next coin carries its
        // share too.
        if (fromRects[i]) {
            AnimateCoin(*fromRects[i], delayBetweenCoins * float(i), value - landed);
            landed = value;
        }
    }
}

void CoinManager::AnimateCoin(engine::RectTransform& start, float startDelay, int coinsCarried) {
    // Owed from here on, before the paths split, since both end in LandAfter taking the same
    // amount off.
    flyingCoins += coinsCarried;
    engine::RectTransform* content = coinAnimationContent.Get();
    engine::RectTransform* target = coinAnimatedToTarget.Get();
    engine::GameObject* coin = coinPool && content && target ? coinPool->GetObject() : nullptr;
    if (!coin) {
        StartRoutine(LandAfter(coinAnimationTime + startDelay, coinsCarried));
        return;
    }
    UIAnimation::DestroyAllAnimations(*coin);

    // The coin first covers the start rectangle exactly, in the flying layer. It is anchored at the layer's
    // centre, whatever the start rectangle's anchors, so that its position and the target's are measured
    // alike.
    engine::RectTransform& rect = coin->Transform();
    coin->SetParent(&content->GetGameObject(), false);
    coin->SetAsLastSibling();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(start.Pivot());
    rect.SetSizeDelta({start.Width(), start.Height()});
    const engine::Vector2 startScale = start.LossyScale();
    const engine::Vector2 layerScale = content->LossyScale();
    // Dividing the world scales cancels the layer's own: a start scale of 2 in a layer of 0.5
    // needs a local 4.
    rect.SetLocalScale({startScale.x / layerScale.x, startScale.y / layerScale.y, 1});
    rect.SetAnchoredPosition(Utils::SwitchToRectSpace(start, *content));

    const engine::Vector2 to = Utils::SwitchToRectSpace(*target, *content);
    const engine::Vector2 size = target->SizeDelta();
    engine::Handle<engine::GameObject> flying(coin);
    engine::Handle<CoinManager> self(this);
    // Six animations share this callback, so the ActiveSelf test skips a coin that is already
    // inactive; the handles cover a coin or manager destroyed in flight.
    auto land = [flying, self](engine::GameObject&) {
        CoinManager* manager = self.Get();
        engine::GameObject* landed = flying.Get();
        if (manager && landed && landed->ActiveSelf() && manager->coinPool) {
            manager->coinPool->ReturnObjectToPool(*landed);
        }
    };
    for (UIAnimation* animation :
         {&UIAnimation::PositionX(rect, to.x, coinAnimationTime),
          &UIAnimation::PositionY(rect, to.y, coinAnimationTime),
          &UIAnimation::ScaleX(rect, 1, coinAnimationTime), &UIAnimation::ScaleY(rect, 1, coinAnimationTime),
          &UIAnimation::Width(rect, size.x, coinAnimationTime),
          &UIAnimation::Height(rect, size.y, coinAnimationTime)}) {
        animation->style = UIAnimation::Style::EaseOut;
        animation->startDelay = startDelay;
        animation->startOnFirstFrame = true;
        animation->OnAnimationFinished = land;
        animation->Play(false);
    }
    StartRoutine(LandAfter(coinAnimationTime + startDelay, coinsCarried));
}

engine::Routine CoinManager::LandAfter(float seconds, int coinsCarried) {
    co_await engine::Wait{seconds};
    flyingCoins -= coinsCarried;
    // The balance is read afresh, so coins spent or earned during the flight are in the figure.
    ShowBalance();
}

}  // namespace Ferlo
