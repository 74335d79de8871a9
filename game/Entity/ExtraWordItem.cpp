#include "game/Entity/ExtraWordItem.h"

#include <any>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"

namespace Ferlo {

void ExtraWordItem::OnClick() {
    PopsManager* pops = PopsManager::Instance();
    const engine::Text* text = GetGameObject().GetComponentInChildren<engine::Text>();
    if (!pops || !text) {
        return;
    }
    // Read before closing: the list may hand the item back to its pool meanwhile.
    std::string word = text->GetText();
    pops->CloseActivePop();
    pops->ShowPop(PopupIds::Dictionary, std::vector<std::any>{std::move(word)});
}

}  // namespace Ferlo
