#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

// Shows a long list through a few rows: only the items inside the viewport, plus a margin above and below,
// have a row. It sits on the scrolled content and stacks the items from its top; the content keeps the height
// of all of them, so the scroll view drags, flings and stops at the ends as it would with every row there.
// The owner makes the rows and takes them back (from a pool), so a row is set up only when it comes into
// view.
class RecyclingList : public Component {
  public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    // Configured.
    Handle<RectTransform> viewport;
    float spacing = 0;
    Padding padding;
    // How far beyond the viewport's edges rows are kept ready.
    float margin = 400;
    // A row for the item, set up and parented under the content; null when none can be had.
    std::function<RectTransform*(int index)> takeRow;
    std::function<void(RectTransform& row)> giveBack;

    // A new list of items of these heights; the rows of the old one are given back first, and the rows in
    // view are there when this returns.
    void SetItems(std::vector<float> heights);
    // Gives every row back and shows nothing.
    void Clear() { SetItems({}); }
    int ItemCount() const { return int(heights.size()); }
    // Distance from the content's top to the item's top.
    float ItemTop(int index) const { return tops[size_t(index)]; }
    // The row of an item, null while it has none.
    RectTransform* RowOf(int index) const;

  protected:
    // After the scroll view and the game moved the content this frame.
    void LateUpdate() override;

  private:
    struct Row {
        int index;
        Handle<RectTransform> transform;
    };

    // Rows for exactly the items in view, the others given back.
    void Sync();
    void Place(RectTransform& row, int index) const;
    void GiveBack(Row& row);

    std::vector<float> heights;
    std::vector<float> tops;
    std::vector<Row> rows;  // by index
    std::vector<Row> kept;  // scratch of Sync, kept for its capacity
    int first = 0;
    int last = -1;
};

}  // namespace engine
