#include "game/Popup/ExtraWordPop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Popup/WordListItems.h"

namespace Ferlo {

void ExtraWordPop::Initialize() {
    if (!extraWordItem || !extraWordsContent) {
        engine::Log::Error("[ExtraWordPop] the word item template or its container is not set");
        return;
    }
    extraWordsTextPool.emplace(*extraWordItem, 1, *extraWordsContent);
}

void ExtraWordPop::OnShowing(const std::vector<std::any>& inData) {
    // The opener hands over a copy of the level's list, so sorting for the view leaves the saved order alone.
    std::vector<std::string> words = WordListItems::Words(inData, "ExtraWordPop");
    std::sort(words.begin(), words.end());
    if (engine::GameObject* empty = noExtraWordsText.Get()) {
        empty->SetActive(words.empty());
    }
    if (extraWordsTextPool) {
        WordListItems::Show(*extraWordsTextPool, words);
    }
}

}  // namespace Ferlo
