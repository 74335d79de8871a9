/*
 * Builds small trees of grids, rows, columns and fitters, runs whole frames and compares the
 * resulting rectangles with sizes worked out by hand. Many boxes start at a throwaway size such as
 * 10 x 10, so a right result shows that a group or fitter set it. A test builds or changes the
 * tree, calls Frame() to let the layout run, and reads the transforms after that. The first half
 * nests groups inside fitted parents; the rest looks at the fitter itself, its modes, its pivot
 * and its dealings with text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace widgets_test;
using Fit = ContentSizeFitter::FitMode;

namespace {

// The world position of a rectangle's top-left corner.
Vector2 TopLeft(const RectTransform& r) {
    // Corners run bottom left, top left, top right, so index 1 is the one wanted. World y points
    // up: a lower cell has a smaller y.
    return r.GetWorldCorners()[1];
}

void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

class FittedGridTest : public UiFixture {
  protected:
    // The container is declared before gridObject, so it exists by the time the grid is created
    // under it. It is moved off the root's centre so that a grid centred on the wrong parent would
    // fail the position checks.
    FittedGridTest()
        : container(Box("container", {800, 800})), gridObject(Box("board_container", container, {10, 10})) {
        container.Transform().SetAnchoredPosition({-100, 200});
        grid = &gridObject.AddComponent<GridLayoutGroup>();
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        auto& fitter = gridObject.AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(Fit::PreferredSize);
        fitter.SetVerticalFit(Fit::PreferredSize);
    }

    // The cells' own 1 x 1 size must not show in the result, because the grid gives them its cell
    // size. A second call appends, so after 9 and then 3 the new cells have indices 9 to 11.
    void AddCells(int n) {
        for (int i = 0; i < n; ++i) {
            cells.push_back(&Box("cell", gridObject, {1, 1}));
        }
    }

    Vector2 ContainerCentre() const { return container.Transform().TransformPoint({0, 0}); }

    GameObject& container;
    GameObject& gridObject;
    GridLayoutGroup* grid;
    std::vector<GameObject*> cells;
};

// Three columns of 100 with two gaps of 10 make 320 each way, so the corner is 160 from the
// centre. The ninth cell is two steps of 110 along and down: -160 + 220 = 60 and 160 - 220 = -60.
TEST_F(FittedGridTest, GridIsExactlyItsCellsAndStaysCentredAsItGrows) {
    AddCells(9);
    Frame();
    EXPECT_EQ(gridObject.Transform().GetRect().Size(), (Vector2{320, 320}));
    ExpectNear(gridObject.Transform().TransformPoint({0, 0}), ContainerCentre(), "centred");
    ExpectNear(TopLeft(cells[0]->Transform()), ContainerCentre() + Vector2{-160, 160}, "first cell");
    ExpectNear(TopLeft(cells[8]->Transform()), ContainerCentre() + Vector2{60, -60}, "last cell");

    // A fourth row makes the height 4 * 100 + 3 * 10 = 430. The grid grows both up and down from
    // its centre, so even the first cell moves, from 160 to 215, and the twelfth starts at 215 -
    // 330 = -115.
    AddCells(3);
    Frame();
    EXPECT_EQ(gridObject.Transform().GetRect().Size(), (Vector2{320, 430}));
    ExpectNear(TopLeft(cells[0]->Transform()), ContainerCentre() + Vector2{-160, 215},
               "first cell after growing");
    ExpectNear(TopLeft(cells[11]->Transform()), ContainerCentre() + Vector2{60, -115}, "new last cell");
}

// Six cells in two columns give three rows: 2 * 50 + 10 = 110 wide and 3 * 40 + 2 * 10 = 140 high.
// The sixth cell starts at -55 + 60 = 5 and 70 - 2 * 50 = -30. No cell is added or removed, so the
// setters alone must cause the new layout.
TEST_F(FittedGridTest, ReconfiguringTheGridRefits) {
    AddCells(6);
    Frame();
    grid->SetConstraintCount(2);
    grid->SetCellSize({50, 40});
    Frame();
    EXPECT_EQ(gridObject.Transform().GetRect().Size(), (Vector2{110, 140}));
    ExpectNear(TopLeft(cells[5]->Transform()), ContainerCentre() + Vector2{5, -30}, "cell of the third row");
}

// The list board: a fitted row of columns, each a column of rows of fixed-size cells.
class ListBoardTest : public UiFixture {
  protected:
    // The columns' group keeps its default child control and expansion, which is what lets a short
    // column be stretched to the board's height. The fitter then takes the board's size from the
    // group on the same object.
    ListBoardTest() : board(Box("board_container", {10, 10})) {
        auto& columns = board.AddComponent<HorizontalLayoutGroup>();
        columns.SetSpacing(20);
        auto& fitter = board.AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(Fit::PreferredSize);
        fitter.SetVerticalFit(Fit::PreferredSize);
    }

    // Expansion is off so that spare height in a stretched column stays below its rows instead of
    // being shared among them.
    GameObject& AddColumn() {
        GameObject& column = Box("column", board, {10, 10});
        auto& rows = column.AddComponent<VerticalLayoutGroup>();
        rows.SetSpacing(10);
        rows.SetChildForceExpandWidth(false);
        rows.SetChildForceExpandHeight(false);
        return column;
    }

    // With child control off the cells keep their 60 x 60, so a row of n letters needs 60n + 5(n -
    // 1): 190 for three, 255 for four, 320 for five. The returned cells lead back to their row
    // through Parent().
    std::vector<GameObject*> AddRow(GameObject& column, int letters) {
        GameObject& row = Box("row", column, {10, 10});
        auto& cellsGroup = row.AddComponent<HorizontalLayoutGroup>();
        cellsGroup.SetSpacing(5);
        cellsGroup.SetChildControlWidth(false);
        cellsGroup.SetChildControlHeight(false);
        cellsGroup.SetChildForceExpandWidth(false);
        cellsGroup.SetChildForceExpandHeight(false);
        std::vector<GameObject*> cells;
        for (int i = 0; i < letters; ++i) {
            cells.push_back(&Box("cell", row, {60, 60}));
        }
        return cells;
    }

    GameObject& board;
};

// The longest word sets a column's width and the left column's four rows set the board's height.
// The right column needs just 200 for three rows but is still 270 high. Words 0 to 3 are on the
// left and 4 to 6 on the right; a row starts every 70 and a letter every 65, so the fourth letter
// of word 1 is at 195, 70.
TEST_F(ListBoardTest, ColumnsOfRowsOfCells) {
    GameObject& left = AddColumn();
    GameObject& right = AddColumn();
    std::vector<std::vector<GameObject*>> words;
    for (int letters : {3, 4, 5, 3}) {
        words.push_back(AddRow(left, letters));
    }
    for (int letters : {4, 4, 2}) {
        words.push_back(AddRow(right, letters));
    }
    Frame();

    const RectTransform& b = board.Transform();
    EXPECT_EQ(b.GetRect().Size(), (Vector2{320 + 20 + 255, 4 * 60 + 3 * 10}));
    ExpectNear(b.TransformPoint({0, 0}), root.Transform().TransformPoint({0, 0}), "board stays centred");
    ExpectPlacement(left.Transform(), b, {0, 0, 320, 270}, "left column");
    ExpectPlacement(right.Transform(), b, {340, 0, 255, 270}, "right column, as tall as the board");
    ExpectPlacement(words[2][0]->Parent()->Transform(), b, {0, 140, 320, 60}, "the five-letter row");
    ExpectPlacement(words[1][3]->Transform(), b, {195, 70, 60, 60}, "last letter of the second word");
    ExpectPlacement(words[6][1]->Transform(), b, {340 + 65, 140, 60, 60}, "second letter of the last word");
}

// The new cells are added two levels below the board, so one frame has to carry the change up
// through row and column to the board's fitter. The right word goes from 125 to 255 wide, while
// its column still starts at 190 + 20 = 210.
TEST_F(ListBoardTest, ALongerWordWidensItsColumnAndTheBoard) {
    GameObject& left = AddColumn();
    GameObject& right = AddColumn();
    AddRow(left, 3);
    std::vector<GameObject*> rightWord = AddRow(right, 2);
    Frame();
    EXPECT_EQ(board.Transform().GetRect().Size(), (Vector2{190 + 20 + 125, 60}));

    GameObject& row = *rightWord[0]->Parent();
    Box("cell", row, {60, 60});
    Box("cell", row, {60, 60});
    Frame();
    EXPECT_EQ(board.Transform().GetRect().Size(), (Vector2{190 + 20 + 255, 60}));
    ExpectPlacement(right.Transform(), board.Transform(), {210, 0, 255, 60}, "right column after the change");
}

// The row reads its children's widths instead of setting them, so the label must be fitted before
// the row places anything. If it were fitted afterwards, the next box would sit at 10 + 10 = 20
// for a frame instead of 70 + 10 = 80. Height control is left on, hence the 100 high children.
TEST_F(UiFixture, FittedChildOfAGroupThatKeepsSizesIsPlacedAtItsFittedSizeAtOnce) {
    GameObject& g = Box("row", {400, 100});
    auto& row = g.AddComponent<HorizontalLayoutGroup>();
    row.SetChildControlWidth(false);
    row.SetChildForceExpandWidth(false);
    row.SetSpacing(10);
    GameObject& label = Box("label", g, {10, 10});
    auto& text = label.AddComponent<SizedElement>();
    text.prefW = 70;
    text.prefH = 20;
    label.AddComponent<ContentSizeFitter>().SetHorizontalFit(Fit::PreferredSize);
    GameObject& after = Box("after", g, {30, 30});
    Frame();
    ExpectPlacement(label.Transform(), g.Transform(), {0, 0, 70, 100}, "fitted label");
    ExpectPlacement(after.Transform(), g.Transform(), {80, 0, 30, 100}, "next to the fitted width");

    // A plain write to prefW, as above, reports nothing and is enough only before the first
    // layout. Here the element must mark itself for the next frame to move the box to 120 + 10 =
    // 130.
    text.SetPreferred(120, 20);
    Frame();
    ExpectPlacement(after.Transform(), g.Transform(), {130, 0, 30, 100}, "after the text grew");
}

// Glyph widths depend on the font, so the text is compared with its own preferred size, and twice
// the letters need only be over 1.5 times as wide. The last frame changes nothing and must lay out
// nothing, which shows that fitting does not keep triggering itself.
TEST_F(UiFixture, FittedTextFollowsItsContent) {
    GameObject& o = Box("copy", {10, 10});
    auto& text = o.AddComponent<Text>();
    text.SetFontSize(60);
    text.SetText("WORD");
    auto& fitter = o.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(Fit::PreferredSize);
    fitter.SetVerticalFit(Fit::PreferredSize);
    Frame();
    float shortWidth = o.Transform().Width();
    EXPECT_GT(shortWidth, 0);
    EXPECT_FLOAT_EQ(shortWidth, text.PreferredWidth());
    EXPECT_FLOAT_EQ(o.Transform().Height(), text.PreferredHeight());
    text.SetText("WORDWORD");
    Frame();
    EXPECT_GT(o.Transform().Width(), shortWidth * 1.5f);
    Frame();
    EXPECT_EQ(Layout().LaidOutLastFrame(), 0);
}

struct FitCase {
    std::string name;
    Fit horizontal, vertical;
    Vector2 expectedSize;
};

class FitModeTest : public UiFixture, public ::testing::WithParamInterface<FitCase> {};

// The start, minimum and preferred sizes share no number, so a mixed-up axis or mode shows in the
// result. An unconstrained axis keeps the box's own 33 or 44.
TEST_P(FitModeTest, SizesToTheChosenSize) {
    const FitCase& c = GetParam();
    GameObject& o = Box("text", {33, 44});
    auto& e = o.AddComponent<SizedElement>();
    e.minW = 10;
    e.minH = 5;
    e.prefW = 90;
    e.prefH = 25;
    auto& fitter = o.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(c.horizontal);
    fitter.SetVerticalFit(c.vertical);
    Frame();
    EXPECT_EQ(o.Transform().GetRect().Size(), c.expectedSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitModeTest,
    ::testing::Values(FitCase{"Preferred", Fit::PreferredSize, Fit::PreferredSize, {90, 25}},
                      FitCase{"Minimum", Fit::MinSize, Fit::MinSize, {10, 5}},
                      FitCase{"WidthOnly", Fit::PreferredSize, Fit::Unconstrained, {90, 44}},
                      FitCase{"Unconstrained", Fit::Unconstrained, Fit::Unconstrained, {33, 44}}),
    [](const auto& info) { return info.param.name; });

// The pivot is the top-left corner, so growing from 10 to 150 must extend the box to the right
// only. With a centred pivot the corner would move 70 to the left.
TEST_F(UiFixture, FitterGrowsAroundThePivot) {
    GameObject& o = Box("text", {10, 10});
    o.Transform().SetPivot({0, 1});
    o.Transform().SetAnchoredPosition({-200, 300});
    o.AddComponent<SizedElement>().prefW = 150;
    o.AddComponent<ContentSizeFitter>().SetHorizontalFit(Fit::PreferredSize);
    Vector2 before = TopLeft(o.Transform());
    Frame();
    ExpectNear(TopLeft(o.Transform()), before, "the pivot corner stays put");
    EXPECT_FLOAT_EQ(o.Transform().Width(), 150);
}

}  // namespace
