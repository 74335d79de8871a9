#include "game/Manager/CoinManager.h"

#include <string>

#include "game/Sound/SoundIds.h"
#include "game/Sound/SoundsManager.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

void CoinManager::Awake() {
    SetInstance();
    if (coinTemplate && coinAnimationContent) {
        coinPool = std::make_unique<ObjectPool>(*coinTemplate, 1, *coinAnimationContent);
    }
}

void CoinManager::SetCoinsAmount(int coins) {
    if (engine::Text* text = coinsAmount.Get()) {
        text->SetText(std::to_string(coins));
    }
}

void CoinManager::DoAnimateCoin(int fromCoinAmount, int toCoinAmount,
                                const std::vector<engine::RectTransform*>& fromRects) {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->PlaySoundById(SoundIds::CoinsAwarded);
    }
    const size_t count = fromRects.size();
    for (size_t i = 0; i < count; ++i) {
        // The last coin lands on exactly the end amount.
        const double step = double(toCoinAmount - fromCoinAmount) * double(i + 1) / double(count);
        const int value = int(double(fromCoinAmount) + step);
        if (fromRects[i]) {
            AnimateCoin(*fromRects[i], delayBetweenCoins * float(i), value);
        }
    }
}

void CoinManager::AnimateCoin(engine::RectTransform& start, float startDelay, int setCoinAmountTextTo) {
    engine::RectTransform* content = coinAnimationContent.Get();
    engine::RectTransform* target = coinAnimatedToTarget.Get();
    engine::GameObject* coin = coinPool && content && target ? coinPool->GetObject() : nullptr;
    if (!coin) {
        StartRoutine(SetCoinsAmountAfter(coinAnimationTime + startDelay, setCoinAmountTextTo));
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
    rect.SetLocalScale({startScale.x / layerScale.x, startScale.y / layerScale.y, 1});
    rect.SetAnchoredPosition(Utils::SwitchToRectSpace(start, *content));

    const engine::Vector2 to = Utils::SwitchToRectSpace(*target, *content);
    const engine::Vector2 size = target->SizeDelta();
    engine::Handle<engine::GameObject> flying(coin);
    engine::Handle<CoinManager> self(this);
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
    StartRoutine(SetCoinsAmountAfter(coinAnimationTime + startDelay, setCoinAmountTextTo));
}

engine::Routine CoinManager::SetCoinsAmountAfter(float seconds, int value) {
    co_await engine::Wait{seconds};
    SetCoinsAmount(value);
}

}  // namespace Ferlo
