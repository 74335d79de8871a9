/*
 * Shows either the word list or the mark, depending on whether the list is empty. Initialize makes
 * the pool that OnShowing fills; without a pool, OnShowing still switches the two objects.
 */
#include "game/Popup/FoundWordsNotePop.h"

#include "engine/core/Log.h"
#include "game/Popup/WordListItems.h"

namespace Ferlo {

void FoundWordsNotePop::Initialize() {
    if (!wordItem || !wordContainer) {
        engine::Log::Error("[FoundWordsNotePop] the word item template or its container is not set");
        return;
    }
    // Needs both objects, so the pool stays unset when either is missing, and OnShowing tests for
    // that.
    wordTextPool.emplace(*wordItem, 1, *wordContainer);
}

void FoundWordsNotePop::OnShowing(const std::vector<std::any>& inData) {
    const std::vector<std::string> words = WordListItems::Words(inData, "FoundWordsNotePop");
    const bool none = words.empty();
    if (engine::RectTransform* shown = mark.Get()) {
        shown->GetGameObject().SetActive(none);
    }
    if (engine::RectTransform* container = wordContainer.Get()) {
        container->GetGameObject().SetActive(!none);
    }
    // An empty list leaves the items of an earlier showing where they are, out of sight.
    if (none || !wordTextPool) {
        return;
    }
    WordListItems::Show(*wordTextPool, words);
}

}  // namespace Ferlo
