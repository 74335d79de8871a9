#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row from the upper left corner. The column count is fixed
// (FixedColumnCount), follows from a fixed row count (FixedRowCount), or is as many as fit the width
// (Flexible). The block of cells sits inside the group by the child alignment.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { SetProperty(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { SetProperty(spacing, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetProperty(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    // At least 1.
    void SetConstraintCount(int value) { SetProperty(constraintCount, value < 1 ? 1 : value); }

    void SetLayout(RectTransform::Axis axis) override;

  protected:
    LayoutSizes ComputeTotals(int axis) override;

  private:
    // Cells per row, and the rows and columns the children actually fill.
    struct Shape {
        int perRow;
        int columns;
        int rows;
    };
    Shape ComputeShape() const;
    // How many cells of the axis fit the group's size.
    int CellsThatFit(int axis) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
