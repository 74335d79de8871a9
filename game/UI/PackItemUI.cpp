/*
 * Fills a pack's row with pooled chapter rows and turns a tap on one into OnCategorySelected with
 * the pack and chapter index.
 */
#include "game/UI/PackItemUI.h"

#include <any>

#include "game/Entity/PackData.h"
#include "game/Pool/ObjectPool.h"
#include "game/UI/ChapterUI.h"

namespace Ferlo {

void PackItemUI::SetupPack(PackData& pack, ObjectPool& chapterPool) {
    if (displayTitle) {
        displayTitle->SetText(pack.packTitle);
    }
    engine::RectTransform* content = chapterListContent.Get();
    if (!content) {
        return;
    }
    for (size_t i = 0; i < pack.categoryDatas.size(); ++i) {
        auto* chapter = chapterPool.GetObject<ChapterUI>(*content);
        if (!chapter) {
            continue;
        }
        chapter->SetupChapter(pack, pack.categoryDatas[i]);
        chapter->Index = int(i);
        // Kept by address, so the pack must outlive the rows.
        chapter->Data = &pack;
        engine::Handle<PackItemUI> self(this);
        chapter->OnListItemClicked = [self](int index, const std::any& data) {
            PackItemUI* row = self.Get();
            // The pointer form of any_cast gives null unless the value is exactly a PackData*, so
            // another payload is ignored.
            PackData* const* chosen = std::any_cast<PackData*>(&data);
            if (row && chosen && row->OnCategorySelected) {
                row->OnCategorySelected(**chosen, index);
            }
        };
    }
}

}  // namespace Ferlo
