/*
 * Runs a scene frame by frame for tests, feeding it pointer, wheel and key input. Input calls
 * queue one sample in the scene's input and then step a frame, so the scene has run with it before
 * the next is queued. Pointer calls share the last position, which a release without arguments
 * reuses. Lookups go through the scene; when one misses, the path is walked again to word the
 * failure, which is recorded with GoogleTest and then thrown.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/platform/DataDirectory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDrag.h"

namespace engine {

namespace {

std::string NamesOf(const std::vector<std::unique_ptr<GameObject>>& objects) {
    if (objects.empty()) {
        return "none";
    }
    std::string names;
    for (const auto& o : objects) {
        names += (names.empty() ? "\"" : ", \"") + o->Name() + "\"";
    }
    return names;
}

}  // namespace

Harness::Harness(int displayWidth, int displayHeight) : dataDirectory("lw-harness") {
    scene.GetDisplay().SetSize(displayWidth, displayHeight);
    scene.Service<engine::DataDirectory>().SetPath(dataDirectory.Path());
}

Harness::~Harness() {
    // Runs while the log capture and data directory still exist: members are destroyed after this
    // body, in reverse order of declaration.
    scene.Shutdown();
}

void Harness::SetDisplaySize(int width, int height) {
    scene.GetDisplay().SetSize(width, height);
    scene.MarkVisualChange();
}

GameObject& Harness::CreateCanvas(std::string name) {
    GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<Canvas>();
    return root;
}

void Harness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        scene.Frame(dt);
    }
}

// Rounds a partial frame up: 0.04 s at 1/60 s is 2.4 frames, so 3 are stepped. Zero seconds still
// steps one.
void Harness::StepSeconds(float seconds, float dt) {
    // The small allowance keeps 1.0 s at 1/60 s from becoming 61 frames through rounding.
    int frames = std::max(1, int(std::ceil(seconds / dt - 1e-4f)));
    Step(frames, dt);
}

void Harness::Press(Point at) {
    pointer = at.Screen();
    scene.GetInput().PointerDown(pointer);
    Step();
}

void Harness::Drag(Point to) {
    pointer = to.Screen();
    scene.GetInput().PointerMove(pointer);
    Step();
}

void Harness::Release() {
    Release(pointer);
}

void Harness::Release(Point at) {
    pointer = at.Screen();
    scene.GetInput().PointerUp(pointer);
    Step();
}

void Harness::Tap(Point at) {
    Press(at);
    // The point was fixed when the argument was converted, so the release lands where the press
    // did even if that frame moved the object.
    Release(at);
}

void Harness::DragThrough(std::initializer_list<Point> points, int stepsPerSegment) {
    DragThrough(std::vector<Point>(points), stepsPerSegment);
}

void Harness::DragThrough(const std::vector<Point>& points, int stepsPerSegment) {
    std::vector<Vector2> screen;
    screen.reserve(points.size());
    // Objects became screen points before the press, so a layout change during the drag does not
    // bend the path.
    for (const Point& p : points) {
        screen.push_back(p.Screen());
    }
    PointerDrag drag(std::move(screen), stepsPerSegment);
    while (drag.QueueNext(scene.GetInput())) {
        pointer = drag.Position();
        Step();
    }
}

Vector2 Harness::CenterOf(const GameObject& object) {
    const RectTransform& t = object.Transform();
    return t.TransformPoint(t.GetRect().Center());
}

void Harness::Scroll(Point at, float notches) {
    // Moves the shared pointer too, so a later Release() without a point lifts here.
    pointer = at.Screen();
    scene.GetInput().PointerScroll(pointer, {0, notches});
    Step();
}

void Harness::PressBack() {
    scene.GetInput().PressBack();
    Step();
}

void Harness::PressKey(Input::Key key) {
    scene.GetInput().PressKey(key);
    Step();
}

void Harness::Type(std::string_view letters) {
    for (char letter : letters) {
        scene.GetInput().PressLetter(letter);
        Step();
    }
}

GameObject& Harness::Find(std::string_view nameOrPath, CallSite where) const {
    if (GameObject* found = scene.FindObject(nameOrPath)) {
        return *found;
    }
    // Fail never returns, so a miss needs no reference to hand back.
    Fail(DescribeMiss(nameOrPath), where);
}

std::string Harness::DescribeMiss(std::string_view nameOrPath) const {
    std::string quoted = "\"" + std::string(nameOrPath) + "\"";
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        return "no object named " + quoted + " in the scene (roots: " + NamesOf(scene.Roots()) + ")";
    }
    // Follow the path as far as it goes and say where it stopped.
    const std::vector<std::unique_ptr<GameObject>>* level = &scene.Roots();
    std::string walked;
    std::string_view rest = nameOrPath;
    while (true) {
        size_t cut = rest.find('/');
        std::string_view part = rest.substr(0, cut);
        const GameObject* next = nullptr;
        // Takes the first sibling of that name; a later one with the same name is not followed.
        for (const auto& o : *level) {
            if (o->Name() == part) {
                next = o.get();
                break;
            }
        }
        if (!next) {
            // For "Canvas/Panel/Title" with no Panel, the message says nothing named "Panel" under
            // "Canvas", then lists Canvas's children.
            std::string where = walked.empty() ? "among the roots" : "under \"" + walked + "\"";
            return "no object at " + quoted + ": nothing named \"" + std::string(part) + "\" " + where +
                   " (there: " + NamesOf(*level) + ")";
        }
        walked += (walked.empty() ? "" : "/") + std::string(part);
        level = &next->Children();
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        // Reached when each part matched; a path ending in a slash stops here too, its last part
        // being empty.
        if (rest.empty()) {
            return "no object at " + quoted;
        }
    }
}

void Harness::Fail(const std::string& message, const CallSite& where) const {
    ADD_FAILURE_AT(where.file, where.line) << "Harness: " << message;
    // Stops the test: what follows would only use an object that is not there.
    throw std::runtime_error("Harness: " + message);
}

const DrawData& Harness::Render() {
    scene.Render(drawData);
    return drawData;
}

}  // namespace engine
