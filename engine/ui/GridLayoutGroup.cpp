/*
 * Sizes and places children in a grid of equal cells. ComputeTotals works out the group's minimum
 * and preferred size on one axis; SetLayout positions the children on one axis, using the counts
 * from ComputeShape. A flexible grid gets its height from the columns that fit its current width,
 * so the width must be settled before the vertical totals are computed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

int CeilDiv(int n, int d) {
    // Rounds up for n of 0 or more and d of at least 1: 7 children by 3 give 9 / 3 = 3, and 0
    // children give 0.
    return (n + d - 1) / d;
}

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    float step = LayoutUtility::Along(cellSize, axis) + LayoutUtility::Along(spacing, axis);
    if (step <= 0) {
        // Cells that take no room would all fit; this also avoids dividing by zero.
        return INT_MAX;
    }
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // n cells have only n - 1 gaps, so one spacing is added to the room: width 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
    float room = Size(axis) - padding + LayoutUtility::Along(spacing, axis);
    // The small allowance keeps a size that is an exact multiple of the step from losing a cell to rounding.
    return std::max(1, int(std::floor((room + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::ComputeTotals(int axis) {
    int n = int(RectChildren().size());
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        switch (constraint) {
            case Constraint::FixedColumnCount:
                minCells = preferredCells = constraintCount;
                break;
            case Constraint::FixedRowCount:
                minCells = preferredCells = CeilDiv(n, constraintCount);
                break;
            case Constraint::Flexible:
                // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum
                // stays at 1.
                preferredCells = int(std::ceil(std::sqrt(float(n))));
                break;
        }
    } else {
        switch (constraint) {
            case Constraint::FixedColumnCount:
                minCells = CeilDiv(n, constraintCount);
                break;
            case Constraint::FixedRowCount:
                minCells = constraintCount;
                break;
            case Constraint::Flexible:
                // Capping the divisor at the child count keeps INT_MAX from CellsThatFit out of
                // CeilDiv, where the addition would overflow; the inner max avoids a zero divisor.
                minCells = CeilDiv(n, std::min(CellsThatFit(0), std::max(n, 1)));
                break;
        }
        preferredCells = minCells;
    }
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float step = LayoutUtility::Along(cellSize, axis) + LayoutUtility::Along(spacing, axis);
    float gap = LayoutUtility::Along(spacing, axis);
    // Takes off the gap counted after the last cell: 3 steps of 110 less 10 is 320.
    return {padding + step * float(minCells) - gap, padding + step * float(preferredCells) - gap, -1};
}

GridLayoutGroup::Shape GridLayoutGroup::ComputeShape() const {
    int n = int(RectChildren().size());
    int perRow = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            perRow = constraintCount;
            break;
        case Constraint::FixedRowCount:
            perRow = CeilDiv(n, constraintCount);
            break;
        case Constraint::Flexible:
            perRow = CellsThatFit(0);
            break;
    }
    int columns = std::min(perRow, n);
    // Needs at least one child, since columns would otherwise be 0; SetLayout returns early for an
    // empty group.
    int rows = CeilDiv(n, columns);
    if (constraint == Constraint::FixedRowCount) {
        rows = std::min(rows, constraintCount);
    } else if (constraint == Constraint::Flexible) {
        // Limits only the block used for alignment. Children in rows beyond it are still placed,
        // further along.
        rows = std::min(rows, CellsThatFit(1));
    }
    return {perRow, columns, rows};
}

void GridLayoutGroup::SetLayout(RectTransform::Axis axis) {
    auto& children = RectChildren();
    if (children.empty()) {
        return;
    }
    int a = int(axis);
    Shape shape = ComputeShape();
    float cell = LayoutUtility::Along(cellSize, a);
    float step = cell + LayoutUtility::Along(spacing, a);
    int cells = a == 0 ? shape.columns : shape.rows;
    float start = StartOffset(a, float(cells) * cell + float(cells - 1) * LayoutUtility::Along(spacing, a));
    for (size_t i = 0; i < children.size(); ++i) {
        int index = int(i);
        // Uses perRow and not columns, giving row-by-row order: with 3 per row, index 7 lands in
        // column 1, row 2.
        int position = a == 0 ? index % shape.perRow : index / shape.perRow;
        SetChildAlongAxis(*children[i].rect, a, start + step * float(position), cell);
    }
}

}  // namespace engine
