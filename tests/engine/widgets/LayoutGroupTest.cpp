/*
 * Checks the exact arithmetic of rows, columns and grids, and of the sizes they report to whatever
 * lays them out. The table tests build a group from a case, give it children, run one Frame and
 * compare each listed child with a placement measured from the group's upper left corner. Children
 * carry elements that report chosen minimum, preferred and flexible sizes, which the group reads
 * to divide its space. Other tests read the reported sizes directly, or measure one object that
 * has several elements to see which of them answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace widgets_test;
using Alignment = LayoutGroup::Alignment;

namespace {

// Sizes that a child reports to its group. A flexible size of -1 means it is not set, so unless a
// case gives one or the group forces expansion, the child takes no share of the surplus.
struct ChildSetup {
    // Minimums matter when space is short. In a row 100 wide, 90 remain after the gap, against
    // minimums of 20 + 30 and preferred sizes of 50 + 80. That is 40 of the 80 in between, so each
    // child goes halfway: 20 + 15 = 35 and 30 + 25 = 55.
    float minW, minH, prefW, prefH;
    // Flexible sizes are weights for the surplus. With 1 and 3 and a surplus of 260 the children
    // gain 65 and 195, so 50 becomes 115 and 80 becomes 275.
    float flexW = -1, flexH = -1;
};

struct LinearCase {
    std::string name;
    bool vertical;
    Vector2 groupSize;
    // The order is left, right, top, bottom. With {10, 20, 5, 15} and lower right alignment in 400
    // x 100, the last child ends at 380 and starts at 300, the one before it starts at 300 - 10 -
    // 50 = 240, and both end 15 above the bottom.
    LayoutGroup::RectOffset padding;
    float spacing;
    // Places the whole run of children along the group's direction, and each child by itself
    // across it. In the centred row the run is 140 wide and starts at 130, while heights of 30 and
    // 40 give tops of 35 and 30.
    Alignment alignment;
    // Control decides whether the group sets a child's size, expand whether surplus space is
    // handed out. With expand but no control the children keep their size and are aligned within
    // wider slots: slots of 180 and 210 place a child 50 wide at 65 and one 80 wide at 190 + 65 =
    // 255.
    bool controlW, controlH, expandW, expandH;
    std::vector<ChildSetup>
        children;  // min/preferred sizes; a child the group does not size has its preferred size
    // One placement per child, in the same order; the test indexes this list by child, so it must
    // not be shorter than children.
    std::vector<Placement> expected;
};

class LinearLayoutTest : public UiFixture, public ::testing::WithParamInterface<LinearCase> {};

TEST_P(LinearLayoutTest, PlacesChildrenExactly) {
    const LinearCase& c = GetParam();
    GameObject& groupObject = Box("group", c.groupSize);
    // Rows and columns share this base, so one set of calls configures either of them.
    LinearLayoutGroup* group = nullptr;
    if (c.vertical) {
        group = &groupObject.AddComponent<VerticalLayoutGroup>();
    } else {
        group = &groupObject.AddComponent<HorizontalLayoutGroup>();
    }
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlW);
    group->SetChildControlHeight(c.controlH);
    group->SetChildForceExpandWidth(c.expandW);
    group->SetChildForceExpandHeight(c.expandH);
    std::vector<GameObject*> children;
    for (size_t i = 0; i < c.children.size(); ++i) {
        const ChildSetup& s = c.children[i];
        // The rectangle starts at the preferred size, so a group that does not control sizes works
        // with the same numbers as one that does.
        GameObject& child = Box("child" + std::to_string(i), groupObject, {s.prefW, s.prefH});
        auto& e = child.AddComponent<SizedElement>();
        e.minW = s.minW;
        e.minH = s.minH;
        e.prefW = s.prefW;
        e.prefH = s.prefH;
        e.flexW = s.flexW;
        e.flexH = s.flexH;
        children.push_back(&child);
    }
    // The group and its children are complete before the first layout, so a single frame has to be
    // enough.
    Frame();
    for (size_t i = 0; i < children.size(); ++i) {
        ExpectPlacement(children[i]->Transform(), groupObject.Transform(), c.expected[i],
                        c.name + " child " + std::to_string(i));
    }
}

// Zero on each side, for cases where the group's full size is available.
constexpr LayoutGroup::RectOffset NoPadding{};

// In RowExpandedSharesTheSurplus 400 - 50 - 10 - 80 leaves 260, shared evenly as 130 each, so the
// widths are 180 and 210 and the second child starts at 190. RowBelowMinimumOverflows has 40 for
// minimums and a gap that need 60: the children stay at 20 and 30, and the second runs from 30 to
// 60, past the edge. ColumnAtTheBottomCentre starts its 140 high run at 400 - 140 = 260 and
// centres each child across the width, at 35 and 30. ColumnExpandedWidthFillsIt leaves 100 - 5 - 5
// = 90 for each child.
INSTANTIATE_TEST_SUITE_P(Cases, LinearLayoutTest,
                         ::testing::Values(LinearCase{"RowPreferredSizesFromTheLeft",
                                                      false,
                                                      {400, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 0, 50, 30}, {0, 0, 80, 40}},
                                                      {{0, 0, 50, 30}, {60, 0, 80, 40}}},
                                           LinearCase{"RowCentred",
                                                      false,
                                                      {400, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::MiddleCenter,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 0, 50, 30}, {0, 0, 80, 40}},
                                                      {{130, 35, 50, 30}, {190, 30, 80, 40}}},
                                           LinearCase{"RowExpandedSharesTheSurplus",
                                                      false,
                                                      {400, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      true,
                                                      true,
                                                      {{0, 0, 50, 30}, {0, 0, 80, 40}},
                                                      {{0, 0, 180, 100}, {190, 0, 210, 100}}},
                                           LinearCase{"RowNotSizingButExpandingSpreadsSlots",
                                                      false,
                                                      {400, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::MiddleCenter,
                                                      false,
                                                      false,
                                                      true,
                                                      false,
                                                      {{0, 0, 50, 30}, {0, 0, 80, 40}},
                                                      {{65, 35, 50, 30}, {255, 30, 80, 40}}},
                                           LinearCase{"RowPaddedToTheLowerRight",
                                                      false,
                                                      {400, 100},
                                                      {10, 20, 5, 15},
                                                      10,
                                                      Alignment::LowerRight,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 0, 50, 30}, {0, 0, 80, 40}},
                                                      {{240, 55, 50, 30}, {300, 45, 80, 40}}},
                                           LinearCase{"RowTooNarrowShrinksTowardsMinimum",
                                                      false,
                                                      {100, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{20, 10, 50, 30}, {30, 10, 80, 40}},
                                                      {{0, 0, 35, 30}, {45, 0, 55, 40}}},
                                           LinearCase{"RowBelowMinimumOverflows",
                                                      false,
                                                      {40, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{20, 10, 50, 30}, {30, 10, 80, 40}},
                                                      {{0, 0, 20, 30}, {30, 0, 30, 40}}},
                                           LinearCase{"RowFlexibleSizesWeighTheSurplus",
                                                      false,
                                                      {400, 100},
                                                      NoPadding,
                                                      10,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 0, 50, 30, 1}, {0, 0, 80, 40, 3}},
                                                      {{0, 0, 115, 30}, {125, 0, 275, 40}}},
                                           LinearCase{"ColumnFromTheTop",
                                                      true,
                                                      {100, 400},
                                                      NoPadding,
                                                      10,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 0, 30, 50}, {0, 0, 40, 80}},
                                                      {{0, 0, 30, 50}, {0, 60, 40, 80}}},
                                           LinearCase{"ColumnAtTheBottomCentre",
                                                      true,
                                                      {100, 400},
                                                      NoPadding,
                                                      10,
                                                      Alignment::LowerCenter,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 0, 30, 50}, {0, 0, 40, 80}},
                                                      {{35, 260, 30, 50}, {30, 320, 40, 80}}},
                                           LinearCase{"ColumnExpandedWidthFillsIt",
                                                      true,
                                                      {100, 400},
                                                      {5, 5, 0, 0},
                                                      0,
                                                      Alignment::UpperLeft,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      {{0, 0, 30, 50}, {0, 0, 40, 80}},
                                                      {{5, 0, 90, 50}, {5, 50, 90, 80}}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UiFixture, LinearGroupReportsItsContentAsItsOwnSize) {
    // The small rectangle is on purpose: what the group reports comes from its children and
    // padding, not from the size it has now.
    GameObject& g = Box("row", {10, 10});
    auto& row = g.AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({10, 20, 3, 7});
    row.SetSpacing(10);
    for (Vector2 pref : {Vector2{50, 30}, Vector2{80, 40}}) {
        // The child's rectangle is 1 x 1 while its element reports larger sizes, so a group that
        // read the rectangle would fail the sums below.
        auto& e = Box("c", g, {1, 1}).AddComponent<SizedElement>();
        e.minW = 5;
        e.prefW = pref.x;
        e.prefH = pref.y;
    }
    // Lays the group out at once instead of waiting for a frame, since the reported sizes are
    // worked out as part of the layout.
    Layout().LayoutNow(g.Transform());
    // Horizontal padding of 10 + 20, two minimums of 5 and one gap between them make 50.
    EXPECT_FLOAT_EQ(row.MinWidth(), 30 + 5 + 10 + 5);
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 30 + 50 + 10 + 80);
    // Across a row the tallest child counts, not the sum: 40, plus vertical padding of 3 + 7.
    EXPECT_FLOAT_EQ(row.PreferredHeight(), 40 + 10);
    EXPECT_FLOAT_EQ(row.FlexibleWidth(), 2) << "forced expansion makes each child flexibly 1";
}

TEST_F(UiFixture, InactiveAndIgnoringChildrenAreLeftOut) {
    GameObject& g = Box("row", {400, 100});
    auto& row = g.AddComponent<HorizontalLayoutGroup>();
    // Otherwise the surplus would widen a, and b would no longer start at 60.
    row.SetChildForceExpandWidth(false);
    row.SetSpacing(10);
    // The two children to leave out stand between a and b, so counting either of them, or even
    // just its gap, would push b to the right.
    GameObject& a = Box("a", g, {50, 50});
    GameObject& hidden = Box("hidden", g, {50, 50});
    GameObject& ignored = Box("ignored", g, {50, 50});
    GameObject& b = Box("b", g, {50, 50});
    for (GameObject* o : {&a, &hidden, &ignored, &b}) {
        auto& e = o->AddComponent<SizedElement>();
        // Gives the ignored child a preferred size as well, so that it is the ignore flag and not
        // a missing size that keeps it out.
        e.prefW = e.prefH = 50;
    }
    hidden.SetActive(false);
    ignored.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // A position that the row would not choose itself, so the check after the frame can tell
    // whether the row touched it.
    ignored.Transform().SetAnchoredPosition({123, 45});
    Frame();
    // Starts at 50 + 10 = 60. The height is the row's full 100 because expansion is switched off
    // for the width alone.
    ExpectPlacement(b.Transform(), g.Transform(), {60, 0, 50, 100}, "b follows a directly");
    EXPECT_EQ(ignored.Transform().AnchoredPosition(), (Vector2{123, 45}))
        << "an ignoring child keeps its place";
    // The reported size leaves the two out as well: 50 + 10 + 50 = 110, with one gap instead of
    // three.
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 110);
}

struct PriorityCase {
    std::string name;
    float elementPreferred;   // the priority-0 element's preferred width
    float overridePreferred;  // LayoutElement's preferred width (-1: not set)
    // Uses -1 for not set, like the preferred width. A minimum above the preferred width raises
    // the result.
    float overrideMin;
    float expected;
};

class LayoutPriorityTest : public UiFixture, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(LayoutPriorityTest, HighestPriorityAnswers) {
    const PriorityCase& c = GetParam();
    GameObject& o = Box("o", {1, 1});
    o.AddComponent<SizedElement>().prefW = c.elementPreferred;
    // Sits on the same object as the plain element, so both answer for the same width and the
    // priority has to decide between them.
    auto& e = o.AddComponent<LayoutElement>();
    e.SetPreferredWidth(c.overridePreferred);
    e.SetMinWidth(c.overrideMin);
    // Measures the object directly; no parent group and no frame are needed.
    EXPECT_FLOAT_EQ(LayoutUtility::Measure(o, RectTransform::Axis::Horizontal).preferred, c.expected);
}

// An override of 40 beats 100 although it is smaller, so the answer is not simply the largest.
// With a minimum of 60 that 40 is lifted to 60. An override of 0 gives 0, because it is negative
// values that mean not set.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutPriorityTest,
                         ::testing::Values(PriorityCase{"OverrideWinsEvenWhenSmaller", 100, 40, -1, 40},
                                           PriorityCase{"UnsetOverrideLeavesTheElement", 100, -1, -1, 100},
                                           PriorityCase{"MinimumRaisesPreferred", 100, 40, 60, 60},
                                           PriorityCase{"ZeroIsAnAnswer", 100, 0, -1, 0}),
                         [](const auto& info) { return info.param.name; });

// Both elements have the same type and so the same priority, which makes the larger value win: 70
// over 30.
TEST_F(UiFixture, EqualPrioritiesTakeTheLargestAndDisabledElementsDoNotCount) {
    GameObject& o = Box("o", {1, 1});
    auto& a = o.AddComponent<SizedElement>();
    auto& b = o.AddComponent<SizedElement>();
    a.prefW = 30;
    b.prefW = 70;
    EXPECT_FLOAT_EQ(LayoutUtility::Measure(o, RectTransform::Axis::Horizontal).preferred, 70);
    // Switches off the element with the larger value, so the result has to drop to 30 if disabled
    // elements are really skipped.
    b.SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::Measure(o, RectTransform::Axis::Horizontal).preferred, 30);
}

// One grid set-up, with the placements of a few telling cells instead of the whole grid.
struct GridCase {
    std::string name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows, depending on the constraint. The flexible case passes 1 and still gets
    // three columns, so the number does not limit it.
    int count;
    Vector2 groupSize;
    LayoutGroup::RectOffset padding;
    Alignment alignment;
    int children;
    // Indices must be below children, as they are used to look up the created cells without a
    // check.
    std::vector<std::pair<int, Placement>>
        expected;  // child index, placement (cells 100 x 50, spacing 10 x 5)
};

class GridLayoutTest : public UiFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, FillsRowsFromTheUpperLeft) {
    const GridCase& c = GetParam();
    GameObject& g = Box("grid", c.groupSize);
    auto& grid = g.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(c.constraint);
    grid.SetConstraintCount(c.count);
    grid.SetPadding(c.padding);
    grid.SetChildAlignment(c.alignment);
    std::vector<GameObject*> cells;
    for (int i = 0; i < c.children; ++i) {
        // The 7 x 7 start size matches no expected placement, so each checked cell must really
        // have been resized to 100 x 50.
        cells.push_back(&Box("cell" + std::to_string(i), g, {7, 7}));
    }
    Frame();
    for (const auto& [index, want] : c.expected) {
        ExpectPlacement(cells[size_t(index)]->Transform(), g.Transform(), want,
                        c.name + " cell " + std::to_string(index));
    }
}

using Constraint = GridLayoutGroup::Constraint;

// Steps are 100 + 10 across and 50 + 5 down. Three columns are 320 wide and three rows 160 high,
// so in 400 x 300 the centred grid starts at 40, 70 and cell 4 lies at 150, 125. Two cells under a
// limit of four columns are centred as 210 wide, starting at 95. The flexible grid has 350 - 10 =
// 340 to fill: three columns need 320 and four need 430, so cell 3 opens the second row. Five
// cells in two rows round up to three columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutTest,
    ::testing::Values(
        GridCase{
            "FixedColumns",
            Constraint::FixedColumnCount,
            3,
            {400, 300},
            NoPadding,
            Alignment::UpperLeft,
            7,
            {{0, {0, 0, 100, 50}}, {2, {220, 0, 100, 50}}, {3, {0, 55, 100, 50}}, {6, {0, 110, 100, 50}}}},
        GridCase{"FixedColumnsCentred",
                 Constraint::FixedColumnCount,
                 3,
                 {400, 300},
                 NoPadding,
                 Alignment::MiddleCenter,
                 7,
                 {{0, {40, 70, 100, 50}}, {4, {150, 125, 100, 50}}, {6, {40, 180, 100, 50}}}},
        GridCase{"FewerChildrenThanColumnsCentreWhatIsThere",
                 Constraint::FixedColumnCount,
                 4,
                 {400, 300},
                 NoPadding,
                 Alignment::MiddleCenter,
                 2,
                 {{0, {95, 125, 100, 50}}, {1, {205, 125, 100, 50}}}},
        GridCase{"FlexibleFitsTheWidth",
                 Constraint::Flexible,
                 1,
                 {350, 300},
                 {5, 5, 8, 0},
                 Alignment::UpperLeft,
                 5,
                 {{2, {225, 8, 100, 50}}, {3, {5, 63, 100, 50}}}},
        GridCase{"FixedRowsSetTheColumnCount",
                 Constraint::FixedRowCount,
                 2,
                 {400, 300},
                 NoPadding,
                 Alignment::UpperLeft,
                 5,
                 {{2, {220, 0, 100, 50}}, {3, {0, 55, 100, 50}}, {4, {110, 55, 100, 50}}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(UiFixture, GridReportsTheSizeOfItsCells) {
    GameObject& g = Box("grid", {10, 10});
    auto& grid = g.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({1, 2, 3, 4});
    grid.SetConstraint(Constraint::FixedColumnCount);
    // A fixed column count keeps the result independent of the grid's own 10 x 10 rectangle.
    grid.SetConstraintCount(3);
    for (int i = 0; i < 7; ++i) {
        Box("cell", g, {1, 1});
    }
    Layout().LayoutNow(g.Transform());
    // The padding adds 1 + 2, and three cells with two gaps make 300 + 20.
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 3 + 320);
    // Seven cells in three columns need three rows, the last with a single cell: 150 + 10, plus 3
    // + 4 of padding.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 7 + 160);
    // Compares with a small bound instead of zero, so a negative value for not set would pass as
    // well as 0.
    EXPECT_LT(LayoutUtility::Measure(g, RectTransform::Axis::Horizontal).flexible, 1e-6f)
        << "a grid does not stretch";
}

}  // namespace
