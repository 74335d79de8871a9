/*
 * Takes the level's words out of a popup's input and lays them out as pooled items.
 */
#include "game/Popup/WordListItems.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Ferlo {

std::vector<std::string> WordListItems::Words(const std::vector<std::any>& inData,
                                              std::string_view popupTag) {
    // The pointer form of any_cast gives null for another type instead of throwing, so it shares
    // the error path with empty input.
    const auto* words = inData.empty() ? nullptr : std::any_cast<std::vector<std::string>>(&inData[0]);
    if (!words) {
        engine::Log::Error("[" + std::string(popupTag) + "] opened without the level's word list");
        return {};
    }
    return *words;
}

void WordListItems::Show(ObjectPool& pool, const std::vector<std::string>& words) {
    pool.ReturnAllObjectsToPool();
    for (const std::string& word : words) {
        engine::GameObject* item = pool.GetObject();
        // When the pool has no item to give, the list ends early and the words already placed
        // stay.
        if (!item) {
            return;
        }
        if (auto* text = item->GetComponentInChildren<engine::Text>()) {
            text->SetText(word);
        }
    }
}

}  // namespace Ferlo
