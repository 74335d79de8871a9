/*
 * Drives a scroll view by calling its drag handlers directly and checks where the content ends up,
 * frame by frame. The fixture hangs tall content from the top of a viewport, and its drag helper
 * moves a made-up pointer with a frame after each move, so the view can measure speed. Tests then
 * release or keep holding, run more frames and look at the content's y, the velocity and the
 * normalized position. They cover both ends of the range, gliding, content too short to scroll and
 * content sized by its own layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace widgets_test;
using Movement = ScrollView::MovementType;

namespace {

// A 400 x 400 viewport in the middle of the screen with 1000 units of content anchored to its top, so the
// content's anchored y runs from 0 (top shown) to 600 (bottom shown).
class ScrollFixture : public UiFixture {
  protected:
    // The content's width of 0 is added to its stretched anchors, so it is as wide as the
    // viewport. With the pivot on the top edge, a change of height leaves y alone and moves just
    // the bottom.
    explicit ScrollFixture(float contentHeight = 1000)
        : viewport(Box("scroll", {400, 400})), content(Box("content", viewport, {0, contentHeight})) {
        RectTransform& c = content.Transform();
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetAnchoredPosition({0, 0});
        scroll = &viewport.AddComponent<ScrollView>();
        scroll->SetContent(&c);
    }

    float Y() const { return content.Transform().AnchoredPosition().y; }

    // A drag of the pointer by `dy` screen pixels, in `steps` moves a frame apart.
    void DragBy(float dy, int steps = 1, bool release = true) {
        // Without release the drag stays open, and the caller must send OnEndDrag itself. No frame
        // runs after the release, so the caller sees the content just as it was let go.
        PointerEventData data;
        Vector2 start{540, 960};
        data.position = start;
        data.pressPosition = start;
        scroll->OnBeginDrag(data);
        for (int i = 1; i <= steps; ++i) {
            // Positions are worked out from the start and not added up, so the last move lands on
            // start + dy for whatever number of steps. 200 in 10 steps moves 20 a frame.
            data.position = start + Vector2{0, dy * float(i) / float(steps)};
            scroll->OnDrag(data);
            Frame();
        }
        if (release) {
            scroll->OnEndDrag(data);
        }
    }

    GameObject& viewport;
    GameObject& content;
    ScrollView* scroll;
};

TEST_F(ScrollFixture, DragMovesTheContentWithThePointer) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "starts at the top";
    DragBy(100);
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 100.0f / 600, 1e-5f);
}

struct EndCase {
    std::string name;
    Movement movement;
    float drag;
    float whileDragging;
    float settled;
};

class ScrollEndTest : public ScrollFixture, public ::testing::WithParamInterface<EndCase> {};

// The drag is held at first so that the stretched position can be read before the spring acts. A
// drag of 700 is 100 past the end at 600 and shows 600 + 48.35.
TEST_P(ScrollEndTest, EndsHoldOrSpringBack) {
    const EndCase& c = GetParam();
    scroll->SetMovement(c.movement);
    scroll->SetInertia(false);
    DragBy(c.drag, 1, false);
    EXPECT_NEAR(Y(), c.whileDragging, 0.01f) << "while held";
    PointerEventData data;
    scroll->OnEndDrag(data);
    Frame();
    // Clamped content and content inside its range have nowhere to spring to, so only a stretched
    // case must move in the first frame, and toward its end.
    if (c.movement == Movement::Elastic && c.whileDragging != c.settled) {
        EXPECT_GT(std::abs(Y() - c.whileDragging), 0.1f) << "springs back at once";
        EXPECT_LT(std::abs(Y() - c.settled), std::abs(c.whileDragging - c.settled));
    }
    // 120 frames are two seconds. The velocity must then be exactly 0, so the spring has to stop
    // and not just fade.
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_NEAR(Y(), c.settled, 0.01f);
    EXPECT_EQ(scroll->Velocity(), 0);
}

// Past an end by d, elastic content shows d' = (1 - 1 / (0.55 d / 400 + 1)) * 400 of it: 48.35 for 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollEndTest,
    ::testing::Values(EndCase{"ClampedAtTheTop", Movement::Clamped, -50, 0, 0},
                      EndCase{"ClampedAtTheBottom", Movement::Clamped, 1000, 600, 600},
                      EndCase{"ElasticPastTheTop", Movement::Elastic, -100, -48.3516f, 0},
                      EndCase{"ElasticPastTheBottom", Movement::Elastic, 700, 648.3516f, 600},
                      EndCase{"ElasticInside", Movement::Elastic, 250, 250, 250}),
    [](const auto& info) { return info.param.name; });

// 20 units a frame is about 1200 a second at release, but the test asks only for more than 100 and
// leaves the smoothing open. Ten seconds of frames are ample for the glide to die out; after that
// y may not change at all.
TEST_F(ScrollFixture, InertiaGlidesAfterAFlingAndStops) {
    DragBy(200, 10);
    float released = Y();
    EXPECT_FLOAT_EQ(released, 200);
    EXPECT_GT(scroll->Velocity(), 100);
    Frame();
    EXPECT_GT(Y(), released) << "keeps going after the release";
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    EXPECT_EQ(scroll->Velocity(), 0);
    float stopped = Y();
    EXPECT_GT(stopped, released);
    EXPECT_LE(stopped, 600.01f);
    Frame();
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollFixture, WithoutInertiaContentStopsAtTheRelease) {
    scroll->SetInertia(false);
    DragBy(200, 10);
    Frame();
    EXPECT_FLOAT_EQ(Y(), 200);
}

// The position counts from the bottom, so y is (1 - value) * 600: 0.25 gives 450. Values outside 0
// to 1 are held to the nearest end and read back as that end.
TEST_F(ScrollFixture, NormalizedPositionIsOneAtTheTop) {
    struct Case {
        float set, y, get;
    };
    for (Case c : {Case{0, 600, 0}, Case{0.5f, 300, 0.5f}, Case{1, 0, 1}, Case{0.25f, 450, 0.25f},
                   Case{2, 0, 1}, Case{-1, 600, 0}}) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(Y(), c.y, 1e-3f) << "set " << c.set;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.get, 1e-5f) << "set " << c.set;
    }
}

class ShortContentTest : public ScrollFixture {
  protected:
    ShortContentTest() : ScrollFixture(150) {}
};

// 150 units in a 400 high view leave no range to scroll, so even asking for the bottom keeps y at
// 0. A drag may pull the content away for a while, hence the two seconds before the last check.
TEST_F(ShortContentTest, ContentShorterThanTheViewStaysAtTheTop) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 0);
    DragBy(80);
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_NEAR(Y(), 0, 0.01f);
}

// Fifteen rows of 100 replace the fixture's height of 1000 with 1500, so the range becomes 1500 -
// 400 = 1100. The frame must run before the position is set, because the range depends on the
// fitted height.
TEST_F(ScrollFixture, ContentSizedByItsLayoutScrollsThroughAllOfIt) {
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.SetChildForceExpandHeight(false);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 15; ++i) {
        Box("row", content, {10, 10}).AddComponent<SizedElement>().prefH = 100;
    }
    Frame();
    EXPECT_FLOAT_EQ(content.Transform().Height(), 1500);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1100, 1e-3f);
    const RectTransform& last = content.Child(14)->Transform();
    EXPECT_NEAR(last.GetWorldCorners()[0].y, viewport.Transform().GetWorldCorners()[0].y, 1e-3f)
        << "the last row ends at the viewport's bottom";
}

}  // namespace
