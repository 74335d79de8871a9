#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace e2e {

// What a player sees and touches under some objects of the scene, checked against the window, in screen
// pixels: every visible control (a button or slider that takes presses) lies inside the window, no two of
// them overlap, every visible text lies inside its rectangle and is drawn at least 10 pixels high, and no
// rectangle has a negative size. What a
// scroll view clips away is not visible; a control that covers the whole window is the backdrop behind the
// others (a tap outside a popup), not a neighbour.
class LayoutAudit {
  public:
    LayoutAudit(engine::Vector2 window, std::vector<const engine::GameObject*> roots);

    // One line per fault, naming the objects. Texts are checked as last drawn: render the frame first.
    std::vector<std::string> Problems() const;

    // The screen rectangle of `object` as drawn, cut by the scroll views around it; empty when clipped away.
    static engine::Rect VisibleRect(const engine::GameObject& object);
    static std::string PathOf(const engine::GameObject& object);

  private:
    struct Control {
        const engine::GameObject* object;
        engine::Rect rect;
    };

    void Collect(const engine::GameObject& object, std::vector<std::string>& problems) const;
    void CheckText(const engine::GameObject& object, std::vector<std::string>& problems) const;
    bool Backdrop(const engine::Rect& rect) const;

    engine::Vector2 window;
    std::vector<const engine::GameObject*> roots;
    mutable std::vector<Control> controls;
    // Shown texts, by where their glyphs are inked.
    mutable std::vector<Control> texts;
};

}  // namespace e2e
