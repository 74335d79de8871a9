/*
 * Drives the test harness through its public calls and checks what components in its scene notice.
 * Two recorders turn input into short strings: one reads raw pointer samples in each Update, the
 * other gets events routed to its object. The pointer calls run frames themselves, so a recorder
 * has to be attached before the first of them. Other tests cover frame counts, lookups and their
 * failure messages, the data directory's lifetime, log capture and rendering.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DataDirectory.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

// Writes down, frame by frame, the pointer samples its Update sees.
struct PointerRecorder : Component {
    // One entry per Update, with "-" for a frame without input, so the list's length also tells
    // how many frames ran.
    std::vector<std::string> seen;
    void Update() override {
        const auto& samples = GetScene().GetInput().Samples();
        std::string frame;
        for (const auto& s : samples) {
            const char* phase = s.phase == Input::PointerPhase::Down   ? "down"
                                : s.phase == Input::PointerPhase::Move ? "move"
                                                                       : "up";
            // Several samples in one frame would be joined by spaces into one entry, so a list of
            // single samples proves that they came in separate frames. Coordinates are cut to
            // whole numbers.
            frame += (frame.empty() ? "" : " ") + std::string(phase) + "@" +
                     std::to_string(int(s.position.x)) + "," + std::to_string(int(s.position.y));
        }
        if (GetScene().GetInput().BackKeyDown()) {
            frame += "back";
        }
        seen.push_back(frame.empty() ? "-" : frame);
    }
};

// Writes down the pointer events the event system delivers to it.
struct EventRecorder : Component,
                       IPointerDownHandler,
                       IPointerUpHandler,
                       IPointerClickHandler,
                       IBeginDragHandler,
                       IDragHandler,
                       IEndDragHandler {
    // Events in order of delivery, with no mark for frames: two entries may come from the same
    // one.
    std::vector<std::string> events;
    void Note(const char* what, const PointerEventData& data) {
        events.push_back(std::string(what) + "@" + std::to_string(int(data.position.x)) + "," +
                         std::to_string(int(data.position.y)));
    }
    void OnPointerDown(PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }
};

// A 200 x 200 target centred on the canvas of a 1080 x 1920 display.
GameObject& MakeTarget(Harness& h, const char* name) {
    auto& target = h.GetScene().CreateObject(name, &h.CreateCanvas());
    // Centred at (540, 960), the target covers x 440 to 640 and y 860 to 1060. Points such as
    // (560, 960) are on it; (900, 960) and (10, 10) are not.
    target.Transform().SetSizeDelta({200, 200});
    target.AddComponent<Graphic>();
    return target;
}

}  // namespace

TEST(Harness, PointerCallsReachComponentsOneSampleAFrame) {
    Harness h;
    auto& recorder = h.GetScene().CreateObject("Recorder").AddComponent<PointerRecorder>();
    h.Press({100, 200});
    h.Drag({150, 200});
    h.Step();
    h.Release();
    h.PressBack();
    // Five calls, five frames. A held pointer that does not move gives no sample, hence "-", and
    // Release, which takes no point, lifts at the last position, (150, 200).
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"down@100,200", "move@150,200", "-", "up@150,200", "back"}));
}

TEST(Harness, ObjectsStandForTheCentreOfTheirRectangle) {
    Harness h;
    auto& canvas = h.CreateCanvas();
    auto& box = h.GetScene().CreateObject("Box", &canvas);
    box.Transform().SetAnchors({0, 0}, {0, 0});
    box.Transform().SetPivot({0, 0});
    box.Transform().SetAnchoredPosition({100, 300});
    box.Transform().SetSizeDelta({200, 50});
    // 100 + 200 / 2 = 200 and 300 + 50 / 2 = 325.
    EXPECT_EQ(Harness::CenterOf(box), (Vector2{200, 325}));

    auto& recorder = h.GetScene().CreateObject("Recorder").AddComponent<PointerRecorder>();
    h.Tap(box);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"down@200,325", "up@200,325"}));
}

TEST(Harness, DragThroughVisitsEveryStepOfEverySegment) {
    Harness h;
    auto& recorder = h.GetScene().CreateObject("Recorder").AddComponent<PointerRecorder>();
    // The step count holds for each segment: 40 / 2 gives moves of 20, then 20 / 2 moves of 10.
    // With the press and the release that makes six frames, and the corner at (40, 0) is visited
    // once.
    h.DragThrough({{0, 0}, {40, 0}, {40, 20}}, 2);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"down@0,0", "move@20,0", "move@40,0", "move@40,10",
                                                       "move@40,20", "up@40,20"}));
    // The position outlives the release.
    EXPECT_EQ(h.PointerPosition(), (Vector2{40, 20}));
}

TEST(Harness, StepsFramesOfAFixedLength) {
    Harness h;
    h.Step(3);
    EXPECT_EQ(h.GetScene().GetTime().FrameCount(), 3);
    h.StepSeconds(1);
    // One second at the default 1/60 adds 60 frames to the 3 before.
    EXPECT_EQ(h.GetScene().GetTime().FrameCount(), 63);
    // The second argument sets the frame length for this call: 0.5 / 0.1 gives 5 more frames, 68
    // in all.
    h.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(h.GetScene().GetTime().FrameCount(), 68);
    EXPECT_NEAR(h.GetScene().GetTime().Elapsed(), 3.0 / 60 + 1 + 0.5, 1e-5);
}

TEST(Harness, FindsByNameOrPath) {
    Harness h;
    auto& canvas = h.CreateCanvas();
    auto& panel = h.GetScene().CreateObject("Panel", &canvas);
    auto& title = panel.CreateChild("Title");
    // Comparing addresses shows that the bare name and the full path from the root lead to the
    // very same object.
    EXPECT_EQ(&h.Find("Title"), &title);
    EXPECT_EQ(&h.Find("Canvas/Panel/Title"), &title);
    auto& recorder = title.AddComponent<PointerRecorder>();
    EXPECT_EQ(&h.Find<PointerRecorder>("Canvas/Panel/Title"), &recorder);
}

TEST(Harness, AMissFailsTheTestAndSaysWhere) {
    // Find both records a failure and throws. The macro wants exactly one non-fatal failure
    // containing the given text, so the exception has to be caught inside the statement for the
    // macro to get to its check.
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            h.GetScene().CreateObject("Panel", &h.CreateCanvas()).CreateChild("Title");
            try {
                // Canvas and Panel are found, so the message names the part that failed, where the
                // search stood and what is there instead.
                h.Find("Canvas/Panel/Tilte");
            } catch (const std::runtime_error&) {
            }
        },
        "nothing named \"Tilte\" under \"Canvas/Panel\" (there: \"Title\")");
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            h.CreateCanvas();
            try {
                h.Find("Popup");
            } catch (const std::runtime_error&) {
            }
        },
        "no object named \"Popup\" in the scene (roots: \"Canvas\")");
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            h.CreateCanvas();
            try {
                // The object exists here and only the component is missing, which gets a message
                // of its own.
                h.Find<PointerRecorder>("Canvas");
            } catch (const std::runtime_error&) {
            }
        },
        "\"Canvas\" has no component of the requested type");
}

TEST(Harness, KeepsItsDataDirectoryForTheSceneOnly) {
    // Declared outside the block so that the path is still known once the harness is destroyed.
    std::filesystem::path dir;
    {
        Harness h;
        dir = h.DataDirectory();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(h.GetScene().Service<DataDirectory>().Path(), dir);
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(Harness, CapturesTheLogAndRendersFrames) {
    Harness h(540, 960);
    Log::Warning("something odd");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "something odd"));
    const DrawData& frame = h.Render();
    EXPECT_EQ(frame.displayWidth, 540);
    EXPECT_EQ(frame.displayHeight, 960);
    // The scene has no canvas, so the frame has a size but nothing to draw.
    EXPECT_TRUE(frame.vertices.empty());
}

TEST(Harness, PressDragAndReleaseReachHandlersThroughTheEventSystem) {
    Harness h;
    auto& target = MakeTarget(h, "Target");
    auto& recorder = target.AddComponent<EventRecorder>();
    h.Tap(target);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down@540,960", "up@540,960", "click@540,960"}));

    // Starts a fresh list, so the drag's events are not mixed with the tap's.
    recorder.events.clear();
    // An object in the list stands for its centre, (540, 960). With one step per segment the first
    // move gives both "begin" and "drag" at the same point, and on release "up" comes before
    // "end".
    h.DragThrough({target, Vector2{560, 960}, Vector2{900, 960}}, 1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down@540,960", "begin@560,960", "drag@560,960",
                                                         "drag@900,960", "up@900,960", "end@900,960"}))
        << "a drag that leaves the target is no click";
}

TEST(Harness, TappingAButtonClicksIt) {
    Harness h;
    auto& object = MakeTarget(h, "Ok");
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    h.Tap(h.Find("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
    // The count must stay at 1: this tap lands outside the button.
    h.Tap({10, 10});
    EXPECT_EQ(clicks, 1) << "a tap beside it";
}
