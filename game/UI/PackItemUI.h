#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

class ObjectPool;
class PackData;

// One pack of the pack list: its title over its chapter rows.
class PackItemUI : public UIBaseBehaviour {
  public:
    // Configured.
    engine::Handle<engine::Text> displayTitle;
    engine::Handle<engine::RectTransform> chapterListContent;

    // (pack, chapter index) when one of its chapters is chosen.
    std::function<void(PackData& pack, int chapterIndex)> OnCategorySelected;

    // Fills the row with the pack's chapters, taken from `chapterPool`.
    void SetupPack(PackData& pack, ObjectPool& chapterPool);
};

}  // namespace Ferlo
