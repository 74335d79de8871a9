#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/Pool/ObjectPool.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

// "extra_words": the extra words found in the level, in alphabetical order.
// Input data: [the level's list of found extra words].
class ExtraWordPop : public Popup {
  public:
    // Configured.
    // Shown instead of the words while there are none.
    engine::Handle<engine::GameObject> noExtraWordsText;
    engine::Handle<engine::RectTransform> extraWordsContent;
    // The template of one word item (built by a prefab, so the pool can clone it).
    engine::Handle<engine::GameObject> extraWordItem;

    // Made once the popup is registered; its items live in extraWordsContent.
    std::optional<ObjectPool> extraWordsTextPool;

    void Initialize() override;
    void OnShowing(const std::vector<std::any>& inData) override;
};

}  // namespace Ferlo
