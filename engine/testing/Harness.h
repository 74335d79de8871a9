#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/TempDirectory.h"

namespace engine {

// Drives a scene the way a player and a frame loop would, without a window:
//
//   Harness h;                                // 1080 x 1920 display, fresh data directory
//   auto& canvas = h.CreateCanvas();
//   ... build objects under canvas ...
//   h.Step();                                 // one frame of 1/60 s
//   h.Tap(h.Find("Canvas/Panel/OkButton"));   // press and release on its centre, a frame each
//   h.DragThrough({letterA, letterB, letterC});
//   EXPECT_TRUE(h.Logs().Contains("..."));
//
// Pointer calls queue one input sample and step one frame, so handlers see every press, move and release in
// its own frame. Positions are screen pixels (origin bottom left, y up); an object stands for the centre of
// its rectangle on screen. The scene's data directory is a temporary directory, removed at the end.
class Harness {
  public:
    static constexpr float FrameTime = 1.0f / 60;

    // Where a pointer goes: a screen point or the centre of an object's rectangle.
    class Point {
      public:
        Point(Vector2 screen) : screen(screen) {}  // NOLINT: points and objects mix freely
        Point(float x, float y) : screen(x, y) {}
        Point(const GameObject& object) : screen(CenterOf(object)) {}  // NOLINT
        Vector2 Screen() const { return screen; }

      private:
        Vector2 screen;
    };

    // Where a call came from, so a failed lookup is reported at the test's line. (std::source_location is
    // not available to every compiler the project builds with.)
    struct CallSite {
        CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
        const char* file;
        int line;
    };

    explicit Harness(int displayWidth = 1080, int displayHeight = 1920);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Scene& GetScene() { return scene; }
    const std::filesystem::path& DataDirectory() const { return dataDirectory.Path(); }
    void SetDisplaySize(int width, int height);
    // A root object with a Canvas, fitted to the display.
    GameObject& CreateCanvas(std::string name = "Canvas");

    // Frames.
    void Step(int frames = 1, float dt = FrameTime);
    // As many frames of dt as it takes for `seconds` to pass (at least one).
    void StepSeconds(float seconds, float dt = FrameTime);

    // Pointer.
    void Press(Point at);
    void Drag(Point to);
    void Release();  // where the pointer is
    void Release(Point at);
    void Tap(Point at);
    // Press at the first point, move to each next one in `stepsPerSegment` even steps (a frame each), release
    // at the last: the engine's PointerDrag, the same path the game's autoplay drags along.
    void DragThrough(std::initializer_list<Point> points, int stepsPerSegment = 4);
    void DragThrough(const std::vector<Point>& points, int stepsPerSegment = 4);
    Vector2 PointerPosition() const { return pointer; }
    static Vector2 CenterOf(const GameObject& object);

    // A mouse wheel or trackpad at a point: `notches` up (away from the player) when positive; one frame.
    void Scroll(Point at, float notches);

    // Back key: pressed for the next frame, which is stepped.
    void PressBack();
    // Other keys, the same way: one key, or one letter key per character of `letters`, a frame each.
    void PressKey(Input::Key key);
    void Type(std::string_view letters);

    // The object with this name (depth first), or at this path from a root ("Canvas/Panel/Title"); a miss
    // fails the test at the caller's line, naming what was found on the way, and stops it.
    GameObject& Find(std::string_view nameOrPath, CallSite where = {}) const;
    // The component of type T on that object, failing the same way when the object has none.
    template <class T>
    T& Find(std::string_view nameOrPath, CallSite where = {}) const;

    // Everything logged since the harness was made.
    LogCapture& Logs() { return logs; }
    // Draws the scene as it stands into draw data (kept by the harness until the next call).
    const DrawData& Render();

  private:
    [[noreturn]] void Fail(const std::string& message, const CallSite& where) const;
    std::string DescribeMiss(std::string_view nameOrPath) const;

    TempDirectory dataDirectory;  // first, so it is removed after the scene has shut down
    LogCapture logs;
    Scene scene;
    DrawData drawData;
    Vector2 pointer;
};

template <class T>
T& Harness::Find(std::string_view nameOrPath, CallSite where) const {
    GameObject& object = Find(nameOrPath, where);
    T* component = object.GetComponent<T>();
    if (!component) {
        Fail("\"" + std::string(nameOrPath) + "\" has no component of the requested type", where);
    }
    return *component;
}

}  // namespace engine
