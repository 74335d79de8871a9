#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/UI/ClickableListItem.h"
#include "game/UI/LockedNotice.h"

namespace Ferlo {

class CategoryData;
class PackData;

// One chapter row of the pack list: title, level range, and a locked, completed or playable mark.
class ChapterUI : public ClickableListItem {
  public:
    // Configured.
    engine::Handle<engine::Text> chapterTitle;
    engine::Handle<engine::Text> levelsId;
    engine::Handle<engine::GameObject> startIc;
    engine::Handle<engine::GameObject> lockIc;
    engine::Handle<engine::GameObject> completeIc;
    // On what covers the row, shown while it is locked (optional): a tap there says why.
    engine::Handle<LockedNotice> lockNotice;
    std::vector<engine::Handle<engine::Graphic>> colorGraphic;

    void SetupChapter(const PackData& pack, const CategoryData& chapter);
};

}  // namespace Ferlo
