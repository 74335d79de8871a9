#include "game/UI/TapCatcher.h"

namespace Ferlo {

void TapCatcher::OnPointerClick(engine::PointerEventData& /*data*/) {
    OnTapped.Invoke();
}

}  // namespace Ferlo
