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
    // The definition takes the list's place, and closing it brings the list back as it was.
    Popup* list = pops->TopPopup();
    const std::string listId = list ? pops->IdOf(*list) : std::string();
    const std::vector<std::any> listData = list ? list->ShownWith() : std::vector<std::any>{};
    pops->CloseActivePop();
    engine::Handle<PopsManager> manager(pops);
    pops->ShowPop(PopupIds::Dictionary, std::vector<std::any>{std::move(word)},
                  [manager, listId, listData](bool, const std::vector<std::any>*) {
                      if (manager && !listId.empty()) {
                          manager->ShowPop(listId, listData);
                      }
                  });
}

}  // namespace Ferlo
