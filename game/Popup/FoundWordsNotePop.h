#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/Pool/ObjectPool.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

// "found_words": the words found in the level so far, in the order they were found.
// Input data: [the level's list of found words].
class FoundWordsNotePop : public Popup {
  public:
    // Configured.
    // The template of one word item (built by a prefab, so the pool can clone it).
    engine::Handle<engine::GameObject> wordItem;
    engine::Handle<engine::RectTransform> wordContainer;
    // Shown instead of the list while no word has been found.
    engine::Handle<engine::RectTransform> mark;

    // Made once the popup is registered; its items live in wordContainer.
    std::optional<ObjectPool> wordTextPool;

    void Initialize() override;
    void OnShowing(const std::vector<std::any>& inData) override;
};

}  // namespace Ferlo
