/*
 * Sends pointer input through a real scene and checks which components receive which events, and
 * in what order. Handlers write short "name:event" strings into one log shared by the fixture, and
 * the tests compare that log with an expected sequence. Positions are given in reference units
 * from the canvas centre; Send converts them to screen pixels, hands them to Input and runs a
 * frame so that the event is delivered. The window is at scale 0.5, so distances in pixels,
 * including the drag threshold, are half the numbers written in the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/PointerEvents.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

// Records every pointer event it receives as "name:event".
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler {
    // Not owned, and must be set before the first event arrives, since Note writes through it.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Note(const char* e) { log->push_back(name + ":" + e); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Takes drags only, as a scroll view does.
struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    // The delta of each drag in order of arrival, to check its unit as well as its delivery.
    std::vector<Vector2> deltas;
    void OnBeginDrag(PointerEventData&) override { log->push_back("view:begin"); }
    void OnDrag(PointerEventData& d) override {
        log->push_back("view:drag");
        deltas.push_back(d.delta);
    }
    void OnEndDrag(PointerEventData&) override { log->push_back("view:end"); }
};

// Takes presses and clicks only, as a button does.
struct PressOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("item:down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("item:up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("item:click"); }
};

// A new scene and an empty log for each test. All handlers share the log, so it also shows the
// order of events between different objects.
class Routing : public testing::Test {
  protected:
    UiTestScene ui{540, 960};  // scale 0.5: the drag threshold is 5 pixels
    std::vector<std::string> log;

    // Makes an image to be hit and puts the Probe on the same object to handle the events. Among
    // siblings, the one made later lies on top.
    Probe& Target(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        auto& image = ui.Box(name, position, size, parent);
        auto& probe = image.GetGameObject().AddComponent<Probe>();
        probe.log = &log;
        probe.name = name;
        return probe;
    }
    void Down(Vector2 reference) { Send(Input::PointerPhase::Down, reference); }
    void Move(Vector2 reference) { Send(Input::PointerPhase::Move, reference); }
    void Up(Vector2 reference) { Send(Input::PointerPhase::Up, reference); }
    void Tap(Vector2 reference) {
        Down(reference);
        Up(reference);
    }
    // Runs one frame per event, so a Down, Move or Up has been fully handled when the call returns
    // and the log can be read at once.
    void Send(Input::PointerPhase phase, Vector2 reference) {
        Vector2 p = ui.Screen(reference);
        auto& input = ui.scene.GetInput();
        phase == Input::PointerPhase::Down   ? input.PointerDown(p)
        : phase == Input::PointerPhase::Move ? input.PointerMove(p)
                                             : input.PointerUp(p);
        ui.Frame();
    }
    using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(Routing, TopMostTargetWins) {
    Target("back", {0, 0}, {400, 400});
    Target("front", {0, 0}, {100, 100});
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"front:down", "front:up", "front:click"}));
    log.clear();
    // Outside front, which reaches 50 from the centre, but inside back, which reaches 200. The tap
    // at 300 misses both.
    Tap({150, 0});
    EXPECT_EQ(log, (Log{"back:down", "back:up", "back:click"}));
    log.clear();
    Tap({300, 0});
    EXPECT_TRUE(log.empty()) << "nothing is under the pointer";
}

TEST_F(Routing, LaterCanvasOrSiblingIsOnTopAndRaycastTargetOffPassesThrough) {
    Target("under", {0, 0}, {100, 100});
    auto& cover = ui.Box("cover", {0, 0}, {100, 100});
    Tap({0, 0});
    // The cover has no handler, but being hit is enough to end the search. Events do not fall
    // through to a sibling underneath.
    EXPECT_TRUE(log.empty()) << "a plain image on top takes the press";
    cover.SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"under:down", "under:up", "under:click"}));
}

TEST_F(Routing, TransparentNonBlockingGroupLetsPressesThroughButABlockingOneDoesNot) {
    Target("below", {0, 0}, {200, 200});
    auto& overlay = ui.Object("overlay", {0, 0}, {200, 200});
    auto& group = overlay.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    Target("popup", {0, 0}, {200, 200}, &overlay);

    Tap({0, 0});
    EXPECT_EQ(log, (Log{"popup:down", "popup:up", "popup:click"})) << "alpha 0 alone still blocks";
    log.clear();
    // Blocking is what decides about presses. Alpha has no part in it, as the first tap shows.
    group.SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"below:down", "below:up", "below:click"}));
}

TEST_F(Routing, InactiveObjectsAndDisabledHandlersReceiveNothing) {
    auto& below = Target("below", {0, 0}, {200, 200});
    auto& top = Target("top", {0, 0}, {200, 200});
    top.GetGameObject().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"below:down", "below:up", "below:click"}));
    log.clear();
    // Disables the Probe only. The image on the same object stays enabled and is still hit.
    below.SetEnabled(false);
    Tap({0, 0});
    EXPECT_TRUE(log.empty()) << "the graphic is hit but its handler is disabled and nothing above handles it";
}

TEST_F(Routing, ObjectScaledToNothingCatchesNoPress) {
    Target("below", {0, 0}, {400, 400});
    auto& popup = Target("popup", {0, 0}, {200, 200});
    // A scale of zero has no inverse with which to map a screen point back into the rectangle, so
    // this case must count as a miss and not as a hit.
    popup.Transform().SetLocalScale({0, 0, 1});  // about to grow in
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"below:down", "below:up", "below:click"}));
    log.clear();
    popup.Transform().SetLocalScale({1.5f, 1.5f, 1});
    // The half width is 100 x 1.5 = 150, so 140 is inside only because the scale is taken into
    // account.
    Tap({140, 0});
    EXPECT_EQ(log, (Log{"popup:down", "popup:up", "popup:click"})) << "scaled up it covers 150 either way";
}

TEST_F(Routing, EventsGoToTheNearestHandlerAboveTheHitGraphic) {
    auto& button = Target("button", {0, 0}, {200, 200});
    // The icon is on top and takes the hit but has no handler, so the search goes up through its
    // parents to the button.
    ui.Box("icon", {0, 0}, {50, 50}, &button.GetGameObject());
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"button:down", "button:up", "button:click"}));
}

TEST_F(Routing, MaskHidesChildrenOutsideItsRectangle) {
    auto& viewport = ui.Object("viewport", {0, 0}, {200, 200});
    viewport.AddComponent<RectMask>();
    Target("item", {0, 100}, {200, 200}, &viewport);  // half inside: 0..200 of -100..100
    // Inside the item, which spans 0 to 200 in y, but above the mask's edge at 100. The tap at 50
    // is inside both.
    Tap({0, 150});
    EXPECT_TRUE(log.empty()) << "the visible part is -100..100";
    Tap({0, 50});
    EXPECT_EQ(log, (Log{"item:down", "item:up", "item:click"}));
}

TEST_F(Routing, DragGoesToTheDragHandlerAndEveryMoveCounts) {
    Target("letter", {0, 0}, {100, 100});
    Down({0, 0});
    Move({1, 0});   // below the threshold, still delivered
    Move({60, 0});  // well past it, even outside the target
    Up({60, 0});
    // The first move begins the drag and also delivers a drag event, even at half a pixel. The
    // release sends up before end.
    EXPECT_EQ(log,
              (Log{"letter:down", "letter:begin", "letter:drag", "letter:drag", "letter:up", "letter:end"}))
        << "no click once the threshold was passed";
}

TEST_F(Routing, ClickOnlyWithinTheScaledThresholdAndOverTheSameHandler) {
    Target("a", {0, 0}, {100, 100});
    Target("b", {200, 0}, {100, 100});
    // 8 reference units = 4 pixels at scale 0.5: within the threshold of 10 units.
    Down({0, 0});
    Move({8, 0});
    Up({8, 0});
    // A short drag and a click can come from the same press: the drag begins with any move, while
    // the click depends on the distance. The click comes between up and end.
    EXPECT_EQ(log, (Log{"a:down", "a:begin", "a:drag", "a:up", "a:click", "a:end"}));
    log.clear();
    // 12 units = 6 pixels: past the threshold even though the release is back on the start.
    Down({0, 0});
    Move({12, 0});
    Move({0, 0});
    Up({0, 0});
    // Passing the threshold is remembered for the rest of the press, so coming back to the start
    // does not bring the click back.
    EXPECT_EQ(log, (Log{"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:end"}));
    log.clear();
    // Released over another handler: press and release go to the first one, no click anywhere.
    Down({0, 0});
    Up({200, 0});
    // No Move was sent, so no drag began and there is none to end.
    EXPECT_EQ(log, (Log{"a:down", "a:up"}));
}

TEST_F(Routing, DragHandlerIsFoundSeparatelyFromThePressHandler) {
    auto& view = ui.Box("view", {0, 0}, {400, 400});
    auto& scroller = view.GetGameObject().AddComponent<DragOnly>();
    scroller.log = &log;
    auto& item = ui.Box("item", {0, 0}, {100, 100}, &view.GetGameObject());
    auto& presses = item.GetGameObject().AddComponent<PressOnly>();
    presses.log = &log;
    // The item handles presses but not drags, so press and drag handlers are looked up separately:
    // the press stays with the item and the drag goes up to the view.
    Down({0, 0});
    Move({0, 20});
    Move({0, 40});
    Up({0, 40});
    EXPECT_EQ(log, (Log{"item:down", "view:begin", "view:drag", "view:drag", "item:up", "view:end"}));
    ASSERT_EQ(scroller.deltas.size(), 2u);
    // 20 reference units at scale 0.5, positive for an upward move. This is already past the
    // threshold of 5 pixels, so the item gets no click.
    EXPECT_FLOAT_EQ(scroller.deltas[0].y, 10) << "deltas are screen pixels";

    // A drag handler nearer the hit takes the drags instead.
    log.clear();
    // A child of the item, so it is on top, and its Probe handles both kinds of event. Neither the
    // item nor the view sees anything of this press.
    Target("letter", {0, 0}, {50, 50}, &item.GetGameObject());
    Down({0, 0});
    Move({0, 20});
    Up({0, 20});
    EXPECT_EQ(log, (Log{"letter:down", "letter:begin", "letter:drag", "letter:up", "letter:end"}));
}

TEST_F(Routing, HandlerDestroyedDuringThePressIsSkipped) {
    auto& a = Target("a", {0, 0}, {100, 100});
    Down({0, 0});
    // The press already belongs to this object when it is destroyed. The move and release that
    // follow must find it gone instead of calling into it, and the reference a must not be used
    // from here on.
    ui.scene.Destroy(&a.GetGameObject());
    Move({50, 0});
    Up({50, 0});
    EXPECT_EQ(log, (Log{"a:down"}));
}
