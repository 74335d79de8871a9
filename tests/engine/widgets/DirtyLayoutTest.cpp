/*
 * Checks when layout work is done, not just where children end up. The row fixture places a, b and
 * a probe side by side, so a change to the row or to a child before the probe shows up in the
 * probe's left edge or height. Tests run a Frame to settle, make one change, run further frames
 * and read the placement, and the count of groups laid out in the last frame shows whether work
 * was skipped or spread too far. The last test covers a layout that keeps changing itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WidgetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace widgets_test;

namespace {

// A row of three children that keep their sizes: a and b 50 wide, then the probe, 30 wide.
class RowFixture : public UiFixture {
  public:
    // The row is declared before its children because they are created with it as their parent.
    // Creation order is also sibling order, which puts the probe last.
    RowFixture()
        : rowObject(Box("row", {400, 100})),
          a(Box("a", rowObject, {50, 50})),
          b(Box("b", rowObject, {50, 50})),
          probe(Box("probe", rowObject, {30, 30})) {
        row = &rowObject.AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(10);
        // With width control off the row uses the children's own widths, so resizing a child is a
        // layout change. Height control keeps its default, which stretches the children to the
        // row's 100.
        row->SetChildControlWidth(false);
        row->SetChildForceExpandWidth(false);
    }

    Placement Probe() const { return PlacementIn(probe.Transform(), rowObject.Transform()); }
    GameObject& AddChild(const std::string& name, Vector2 size) { return Box(name, rowObject, size); }
    Scene& TheScene() { return scene; }

    GameObject& rowObject;
    GameObject& a;
    GameObject& b;
    GameObject& probe;
    HorizontalLayoutGroup* row;
};

TEST_F(RowFixture, AnUnchangedFrameLaysOutNothing) {
    Frame();
    // The row is the one layout group in the scene, so a first frame counts 1.
    EXPECT_EQ(Layout().LaidOutLastFrame(), 1);
    Frame();
    EXPECT_EQ(Layout().LaidOutLastFrame(), 0);
    // Moving the row leaves its size and its children's places within it unchanged, so nothing
    // needs to be laid out again.
    rowObject.Transform().SetAnchoredPosition({5, 80});
    Box("elsewhere", {10, 10}).Transform().SetLocalScale({2, 2, 1});
    Frame();
    EXPECT_EQ(Layout().LaidOutLastFrame(), 0)
        << "moving a group or changing other objects is no layout change";
}

// The change gets the fixture from outside, which is why the fixture's members are public. Of the
// expected placement just left and height are compared. One frame is the default; destroying a
// child is given two.
struct Trigger {
    std::string name;
    std::function<void(RowFixture&)> change;
    Placement probe;
    int frames = 1;
};

class LayoutTriggerTest : public RowFixture, public ::testing::WithParamInterface<Trigger> {};

TEST_P(LayoutTriggerTest, ChangeIsLaidOutByTheNextFrame) {
    const Trigger& t = GetParam();
    Frame();
    // The start is 50 + 10 + 50 + 10 = 120. The test stops here if that fails, as the expected
    // values build on it.
    ASSERT_EQ(Probe().left, 120);
    t.change(*this);
    for (int i = 0; i < t.frames; ++i) {
        Frame();
    }
    Placement got = Probe();
    EXPECT_NEAR(got.left, t.probe.left, 1e-3f) << got;
    EXPECT_NEAR(got.height, t.probe.height, 1e-3f) << got;
    // A further frame without changes must find nothing to do, which catches a change that keeps
    // marking the layout as dirty.
    Frame();
    EXPECT_EQ(Layout().LaidOutLastFrame(), 0) << "settled after the change";
}

// Placements are left, top, width, height. Losing a, whether destroyed, hidden, moved away or
// ignored, takes its 50 and one gap of 10 off, 120 to 60. Without spacing the two gaps vanish,
// giving 100.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutTriggerTest,
    ::testing::Values(
        Trigger{"ChildAdded",
                [](RowFixture& f) {
                    // Placed in front, the new child pushes the probe by 40 + 10 to 170; left at
                    // the end it would not move the probe at all.
                    f.AddChild("new", {40, 40}).SetAsFirstSibling();
                },
                {170, 0, 30, 100}},
        Trigger{"ChildDestroyed", [](RowFixture& f) { f.TheScene().Destroy(&f.a); }, {60, 0, 30, 100}, 2},
        Trigger{"ChildHidden", [](RowFixture& f) { f.a.SetActive(false); }, {60, 0, 30, 100}},
        Trigger{"ChildResized",
                [](RowFixture& f) {
                    // Making a 30 wider moves the probe from 120 to 150.
                    f.a.Transform().SetSizeDelta({80, 50});
                },
                {150, 0, 30, 100}},
        Trigger{"ChildMovedAway", [](RowFixture& f) { f.a.SetParent(nullptr); }, {60, 0, 30, 100}},
        Trigger{"GroupResized",
                [](RowFixture& f) {
                    // The width stays at 400, so the left edge holds and just the stretched height
                    // follows, 100 to 150.
                    f.rowObject.Transform().SetSizeDelta({400, 150});
                },
                {120, 0, 30, 150}},
        Trigger{"SpacingChanged", [](RowFixture& f) { f.row->SetSpacing(0); }, {100, 0, 30, 100}},
        Trigger{"PaddingChanged",
                [](RowFixture& f) {
                    // The first value is the left padding, which shifts the whole row by 7.
                    f.row->SetPadding({7, 0, 0, 0});
                },
                {127, 0, 30, 100}},
        Trigger{"ChildIgnoresLayout",
                [](RowFixture& f) { f.a.AddComponent<LayoutElement>().SetIgnoreLayout(true); },
                {60, 0, 30, 100}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RowFixture, AChildReplacedBeforeTheNextLayoutIsPlaced) {
    Frame();
    scene.Destroy(&b);
    Frame();
    // Made in the frame after the old one went, possibly at its address, with its size.
    GameObject& replacement = AddChild("replacement", {50, 50});
    // A new child starts at the end, behind the probe. Index 1 puts it in b's old place, at 50 +
    // 10 = 60, and the probe returns to 120.
    replacement.SetSiblingIndex(1);
    Frame();
    ExpectPlacement(replacement.Transform(), rowObject.Transform(), {60, 0, 50, 100}, "replacement");
    EXPECT_EQ(Probe().left, 120);
}

TEST_F(RowFixture, OverriddenPreferredSizeIsLaidOut) {
    row->SetChildControlWidth(true);
    for (GameObject* o : {&a, &b, &probe}) {
        // Read before the first Frame, so each preferred width equals the size the child was made
        // with and the probe starts at 120 as usual.
        o->AddComponent<LayoutElement>().SetPreferredWidth(o->Transform().Width());
    }
    Frame();
    EXPECT_EQ(Probe().left, 120);
    // Changes what the child reports, not its rectangle: 50 + 10 + 90 + 10 = 160.
    b.GetComponent<LayoutElement>()->SetPreferredWidth(90);
    Frame();
    EXPECT_EQ(Probe().left, 160);
}

TEST_F(UiFixture, OnlyTheChangedTreeIsLaidOut) {
    // The return type is spelled out because a deduced one would drop the reference and return the
    // object by value.
    auto makeRow = [this](const std::string& name) -> GameObject& {
        GameObject& r = Box(name, {400, 100});
        r.AddComponent<HorizontalLayoutGroup>().SetChildControlWidth(false);
        Box("x", r, {50, 50});
        return r;
    };
    makeRow("one");
    GameObject& two = makeRow("two");
    GameObject& column = Box("column", two, {10, 10});
    column.AddComponent<VerticalLayoutGroup>();
    Box("y", column, {20, 20});
    Frame();
    // Rows one and two and the column inside two make three groups.
    EXPECT_EQ(Layout().LaidOutLastFrame(), 3);
    // Resizes y inside the column. What the column reports may change with it, so the row around
    // it is laid out again too.
    column.Child(0)->Transform().SetSizeDelta({25, 20});
    Frame();
    EXPECT_EQ(Layout().LaidOutLastFrame(), 2) << "the column and the row it belongs to, not the other row";
}

TEST_F(UiFixture, DisablingANestedGroupRelaysTheParent) {
    GameObject& board = Box("board", {600, 100});
    auto& columns = board.AddComponent<HorizontalLayoutGroup>();
    // Without this the board would share its surplus width among the columns, and second would not
    // start right after first's preferred width.
    columns.SetChildForceExpandWidth(false);
    columns.SetSpacing(10);
    GameObject& first = Box("first", board, {10, 10});
    auto& stack = first.AddComponent<VerticalLayoutGroup>();
    stack.SetChildForceExpandWidth(false);
    Box("wide", first, {10, 10}).AddComponent<LayoutElement>().SetPreferredWidth(100);
    GameObject& second = Box("second", board, {10, 10});
    Frame();
    EXPECT_EQ(PlacementIn(second.Transform(), board.Transform()).left, 110);
    // The stack reported 100 for first, which put second at 100 + 10. With the stack off, first
    // counts as 0 wide and the gap alone remains, so second starts at 10.
    stack.SetEnabled(false);
    Frame();
    EXPECT_EQ(PlacementIn(second.Transform(), board.Transform()).left, 10)
        << "the first column reports nothing now";
}

// Grows whatever lays it out, each time it is laid out: a layout that never settles.
struct Grower : Component {
    // Raising the preferred width asks for another layout, which resizes the object and calls this
    // again. It uses the LayoutElement without a check, so one must be on the same object.
    void OnRectTransformDimensionsChange() override {
        auto* e = GetComponent<LayoutElement>();
        e->SetPreferredWidth(e->PreferredWidth() + 1);
    }
};

TEST_F(UiFixture, ALayoutThatNeverSettlesIsCutOffAndLogged) {
    GameObject& r = Box("row", {400, 100});
    // With forced expansion the single child would fill the 400 whatever it preferred, and its
    // growing wish would not change its size.
    r.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    GameObject& child = Box("child", r, {10, 10});
    child.AddComponent<LayoutElement>().SetPreferredWidth(10);
    child.AddComponent<Grower>();
    LogCapture log;
    // The warning is expected here, so it is kept off the console; echo is turned on again
    // afterwards for the tests that follow.
    Log::SetEchoToStderr(false);
    // This one call has to return by itself, although each pass changes the layout again.
    Frame();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LayoutSystem] layout still changing"));
}

}  // namespace
