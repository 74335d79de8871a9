#include "game/Popup/DayGiftPop.h"

#include <string>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Log.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/DayGiftManager.h"
#include "game/UI/UIAnimation.h"

namespace Ferlo {

namespace {

constexpr float FlightSeconds = 1;
constexpr float ContainerFadeSeconds = 1;
constexpr float ShowGiftSeconds = 1;
constexpr size_t FlyingCoins = 5;

}  // namespace

void DayGiftPop::Initialize() {
    for (const auto& box : giftBoxs) {
        if (box) {
            box->KeepClosedState();
        }
    }
}

void DayGiftPop::OnShowing(const std::vector<std::any>& /*inData*/) {
    for (const auto& box : giftBoxs) {
        if (box) {
            box->ResetClosed();
        }
    }
    // Enter opens the middle box: closing would throw the gift away.
    if (!giftBoxs.empty() && giftBoxs[giftBoxs.size() / 2]) {
        defaultButton = &giftBoxs[giftBoxs.size() / 2]->GetGameObject();
    }
    if (engine::RectTransform* container = animContainer.Get()) {
        // A fade left from an earlier gift; the zoom that shows the popup animates only the scale.
        if (UIAnimation* fade =
                UIAnimation::GetAnimation(container->GetGameObject(), UIAnimation::Type::Alpha)) {
            fade->Remove();
        }
        if (auto* group = container->GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1);
        }
    }
    SetChoosable(true);
}

void DayGiftPop::SetChoosable(bool choosable) {
    for (const auto& box : giftBoxs) {
        if (engine::Button* button = box ? box->GetButton() : nullptr) {
            button->SetInteractable(choosable);
        }
    }
    if (closeButton) {
        closeButton->SetInteractable(choosable);
    }
    // Once a box is chosen its gift is on its way: nothing may close the popup before it has arrived.
    canAndroidBackClosePopup = choosable;
}

void DayGiftPop::OnGiftSelect(int index) {
    // A box tapped while the popup fades out after a close gives nothing.
    if (!isShowing) {
        return;
    }
    if (index < 0 || size_t(index) >= giftBoxs.size() || !giftBoxs[size_t(index)]) {
        engine::Log::Error("[DayGiftPop] There is no gift box " + std::to_string(index));
        return;
    }
    DailyGiftBox& box = *giftBoxs[size_t(index)];
    SetChoosable(false);
    // With the gift taken, Enter closes the popup.
    defaultButton = closeButton ? &closeButton->GetGameObject() : nullptr;
    if (engine::RectTransform* marker = giftAnmtMarker.Get()) {
        box.GetGameObject().SetParent(&marker->GetGameObject(), true);
    }
    DayGiftManager* manager = DayGiftManager::Instance();
    const GiftData* gift = manager ? manager->SelectGift() : nullptr;
    if (!gift) {
        Hide(false);
        return;
    }
    // The coins are the player's from the moment the gift is drawn, so a game that ends while the box opens
    // has saved both the day of the gift and its coins.
    GamePlayController* controller = GamePlayController::Instance();
    const int coinsBefore = controller ? controller->Coins : 0;
    if (controller && gift->IsCoins()) {
        controller->GiveActualCoins(gift->giftAmount, false);
    }
    StartRoutine(DOAnimateGift(&box, *gift, coinsBefore));
    if (engine::RectTransform* container = animContainer.Get()) {
        UIAnimation::Alpha(container->GetGameObject(), 0, ContainerFadeSeconds).Play(false);
    }
}

engine::Routine DayGiftPop::DOAnimateGift(engine::Handle<DailyGiftBox> giftBox, GiftData gift,
                                          int coinsBefore) {
    engine::RectTransform* marker = giftAnmtMarker.Get();
    if (!giftBox) {
        co_return;
    }
    engine::RectTransform& rect = giftBox->Transform();
    const engine::Vector3 scale = marker ? marker->LocalScale() : engine::Vector3{1, 1, 1};
    engine::Handle<UIAnimation> last;
    for (UIAnimation* animation :
         {&UIAnimation::PositionX(rect, 0, FlightSeconds), &UIAnimation::PositionY(rect, 0, FlightSeconds),
          &UIAnimation::ScaleX(rect, scale.x, FlightSeconds),
          &UIAnimation::ScaleY(rect, scale.y, FlightSeconds)}) {
        animation->style = UIAnimation::Style::Custom;
        animation->animationCurve = giftAnmtCurve;
        animation->Play(false);
        last = animation;
    }
    while (last && last->IsPlaying()) {
        co_await engine::NextFrame{};
    }
    if (!giftBox) {
        co_return;
    }
    co_await giftBox->DoAnimateOpen(gift.giftImage, gift.giftAmount);
    co_await engine::Wait{ShowGiftSeconds};
    if (gift.IsCoins() && giftBox) {
        if (CoinManager* coins = CoinManager::Instance()) {
            const std::vector<engine::RectTransform*> from(FlyingCoins, giftBox->CoinMarker());
            coins->DoAnimateCoin(coinsBefore, coinsBefore + gift.giftAmount, from);
        }
    }
    Hide(false);
}

}  // namespace Ferlo
