/*
 * Stacks items by a running sum of their heights and keeps rows only for the index range that
 * meets the scrolled window. SetItems rebuilds the tops and the content's height, then calls Sync
 * to fill the view; LateUpdate calls Sync again so that the rows follow the content. Sync passes
 * rows that leave the range to giveBack and asks takeRow for the missing ones.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

namespace engine {

void RecyclingList::SetItems(std::vector<float> itemHeights) {
    for (Row& row : rows) {
        GiveBack(row);
    }
    rows.clear();
    heights = std::move(itemHeights);
    tops.resize(heights.size());
    float y = padding.top;
    for (size_t i = 0; i < heights.size(); ++i) {
        tops[i] = y;
        y += heights[i] + spacing;
    }
    // The loop adds spacing after the last item too, so it is taken off here: heights 100 and 50
    // with spacing 10 and no padding give tops 0 and 110 and a content height of 160.
    if (!heights.empty()) {
        y -= spacing;
    }
    RectTransform& content = Transform();
    content.SetSizeDelta({content.SizeDelta().x, y + padding.bottom});
    // An empty range. With the old one left in place, Sync could find it unchanged and return
    // before making rows for the new items.
    first = 0;
    last = -1;
    Sync();
}

RectTransform* RecyclingList::RowOf(int index) const {
    for (const Row& row : rows) {
        if (row.index == index) {
            return row.transform.Get();
        }
    }
    return nullptr;
}

void RecyclingList::LateUpdate() {
    Sync();
}

void RecyclingList::Sync() {
    const RectTransform* view = viewport.Get();
    if (!view || heights.empty()) {
        return;
    }
    // The content hangs from its top: its anchored y is how far the list is scrolled down.
    const float scrolled = Transform().AnchoredPosition().y;
    const float from = scrolled - margin;
    const float to = scrolled + view->Height() + margin;
    // The first item whose bottom is below the window's top, and the last whose top is above its bottom.
    int wantFirst = 0;
    while (wantFirst < int(heights.size()) && tops[size_t(wantFirst)] + heights[size_t(wantFirst)] < from) {
        ++wantFirst;
    }
    // The item before the first top beyond the window. It is -1 when even the first top lies
    // beyond, which leaves the range empty.
    const int wantLast = int(std::upper_bound(tops.begin(), tops.end(), to) - tops.begin()) - 1;
    if (wantFirst == first && wantLast == last) {
        return;
    }
    first = wantFirst;
    last = wantLast;
    kept.clear();
    for (Row& row : rows) {
        // A row whose transform is gone is dropped as well, so the loop below asks for another.
        if (row.index >= first && row.index <= last && row.transform) {
            kept.push_back(row);
        } else {
            GiveBack(row);
        }
    }
    rows.swap(kept);
    kept.clear();
    // Rows for the items that came into view, in index order.
    size_t at = 0;
    for (int i = first; i <= last; ++i) {
        if (at < rows.size() && rows[at].index == i) {
            ++at;
            continue;
        }
        RectTransform* row = takeRow ? takeRow(i) : nullptr;
        if (!row) {
            continue;
        }
        Place(*row, i);
        rows.insert(rows.begin() + std::ptrdiff_t(at), Row{i, row});
        ++at;
    }
}

// The anchors stretch the row across the content, so the width here is a negative inset: padding
// of 30 left and 10 right narrows the row by 40 and shifts its centre by 10.
void RecyclingList::Place(RectTransform& row, int index) const {
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({-(padding.left + padding.right), heights[size_t(index)]});
    row.SetAnchoredPosition({(padding.left - padding.right) / 2, -tops[size_t(index)]});
}

void RecyclingList::GiveBack(Row& row) {
    if (RectTransform* transform = row.transform.Get(); transform && giveBack) {
        giveBack(*transform);
    }
}

}  // namespace engine
