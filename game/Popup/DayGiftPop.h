#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "game/Entity/DailyGiftBox.h"
#include "game/Popup/GiftData.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

// The daily gift: a row of closed boxes. The box the player taps flies to the marker and opens; a coin gift
// flies into the coin counter. Which box is tapped does not change the gift.
class DayGiftPop : public Popup {
  public:
    // Configured.
    // The boxes, in the order of their indices; each box's button calls OnGiftSelect with its index.
    std::vector<engine::Handle<DailyGiftBox>> giftBoxs;
    // Where the chosen box flies to and the scale it takes there; it lies outside the animated container,
    // so the box stays in sight while the rest of the popup fades.
    engine::Handle<engine::RectTransform> giftAnmtMarker;
    engine::AnimationCurve giftAnmtCurve;
    // Closes the popup without a gift (optional); it takes no taps while a gift opens.
    engine::Handle<engine::Button> closeButton;

    void OnGiftSelect(int index);

  protected:
    void Initialize() override;
    void OnShowing(const std::vector<std::any>& inData) override;

  private:
    // coinsBefore: the balance before the gift was credited, which the counter counts up from.
    engine::Routine DOAnimateGift(engine::Handle<DailyGiftBox> giftBox, GiftData gift, int coinsBefore);
    void SetChoosable(bool choosable);
};

}  // namespace Ferlo
