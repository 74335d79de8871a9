#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// One closed box of the daily gift. Its object carries the button that chooses it; opened, its lid lifts
// away, the gift rises out and the body fades.
class DailyGiftBox : public UIBaseBehaviour {
  public:
    // Configured.
    engine::Handle<engine::RectTransform> boxPart;
    engine::Handle<engine::RectTransform> coverPart;
    engine::Handle<engine::RectTransform> gift;
    engine::Handle<engine::Image> giftSprite;
    engine::Handle<engine::Text> amount;

    // Where coins won from this box start their flight.
    engine::RectTransform* CoinMarker() const { return giftSprite ? &giftSprite->Transform() : nullptr; }
    engine::Button* GetButton() const { return GetComponent<engine::Button>(); }

    // Shows the gift and its amount and opens the box; ends when the body has faded.
    engine::Routine DoAnimateOpen(engine::TexturePtr giftImage, int giftAmount);

    // Remembers how the box stands closed, so an opened box can be put back.
    void KeepClosedState();
    // Closed again where it stood, lid on, gift hidden, its button taking taps.
    void ResetClosed();

  private:
    struct ClosedState {
        engine::Handle<engine::GameObject> parent;
        int siblingIndex = 0;
        engine::Vector2 position;
        engine::Vector3 scale{1, 1, 1};
        float coverY = 0;
        float giftY = 0;
    };

    ClosedState closed;
};

}  // namespace Ferlo
