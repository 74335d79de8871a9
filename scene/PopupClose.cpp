#include "scene/PopupClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Popup/Popup.h"

namespace scene {

void HideOnClick(engine::Button& button, Ferlo::Popup& popup, bool cancelled) {
    // Enter answers a dialog with its first closing button unless its builder named another.
    if (!popup.defaultButton) {
        popup.defaultButton = &button.GetGameObject();
    }
    engine::Handle<Ferlo::Popup> self(&popup);
    button.OnClick.AddListener([self, cancelled] {
        if (self) {
            self->Hide(cancelled);
        }
    });
}

}  // namespace scene
