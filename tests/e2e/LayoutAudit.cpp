/*
 * Walks the shown objects under the given roots, measures them in screen pixels and returns one
 * line of text per layout fault. Problems() empties two lists of the audit, and Collect() refills
 * them depth first while reporting what is wrong with single objects. Comparing the finished lists
 * pair by pair then gives the overlaps, so the walk has to end before the comparing starts. The
 * lists are mutable members written from const methods, so two threads must not share one audit.
 */
#include "LayoutAudit.h"

#include <algorithm>
#include <sstream>

#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace e2e {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// Half a pixel of rounding either way.
constexpr float Slack = 0.5f;
// No text is drawn smaller than this, in screen pixels: below it letters blur into each other.
constexpr float MinTextPixels = 10;

// The upright box around four corners. A rotated object gets a box larger than itself: a 10 x 10
// square turned by 45 degrees measures about 14.1 x 14.1.
Rect Bounds(const std::array<Vector2, 4>& corners) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 15 to
// 20 give x 15 and width 0, which Empty() then drops.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One thin side is enough: a shared strip of 200 x 0.5 pixels is rounding between neighbours, 200
// x 0.6 is an overlap.
bool Empty(const Rect& r) {
    return r.width <= Slack || r.height <= Slack;
}

// Seen at all: active, and no canvas group above it fades it out.
bool Shown(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    // Starts at the object itself, so its own group can hide it too. Each group's alpha is
    // compared singly, not multiplied with the others.
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<engine::CanvasGroup>();
        if (group && group->Enabled() && group->Alpha() < 0.01f) {
            return false;
        }
        // Comes after the alpha test: a group that ignores its parents can still hide what is in
        // it, but nothing above it counts.
        if (group && group->IgnoreParentGroups()) {
            break;
        }
    }
    return true;
}

// Strict: an object is not its own ancestor, which is why Problems() tests for the same object
// separately.
bool IsAncestor(const GameObject& a, const GameObject& b) {
    for (const GameObject* o = b.Parent(); o; o = o->Parent()) {
        if (o == &a) {
            return true;
        }
    }
    return false;
}

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << " " << r.width << " x " << r.height << ")";
    return s.str();
}

}  // namespace

// The roots are kept as bare pointers and read again by each Problems() call, so the objects must
// outlive the audit.
LayoutAudit::LayoutAudit(Vector2 window, std::vector<const GameObject*> roots)
    : window(window), roots(std::move(roots)) {}

// Built from the leaf upwards by putting each parent's name in front, as in "Canvas/Popup/Close".
std::string LayoutAudit::PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        path = o->Name() + "/" + path;
    }
    return path;
}

// The walk starts at the parent, so a mask on the object itself does not cut it. Nested masks cut
// one after the other, and a disabled one cuts nothing.
Rect LayoutAudit::VisibleRect(const GameObject& object) {
    Rect rect = Bounds(object.Transform().GetWorldCorners());
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        if (const auto* mask = o->GetComponent<engine::RectMask>(); mask && mask->IsActiveAndEnabled()) {
            rect = Intersect(rect, mask->ScreenRect());
        }
    }
    return rect;
}

// Compares sizes, not positions, with a pixel to spare: in a 540 x 960 window, 539 x 959 still
// counts as covering it.
bool LayoutAudit::Backdrop(const Rect& rect) const {
    return rect.width >= window.x - 1 && rect.height >= window.y - 1;
}

std::vector<std::string> LayoutAudit::Problems() const {
    std::vector<std::string> problems;
    // The lists outlive a call, so without this a second call would compare against objects of the
    // first.
    controls.clear();
    texts.clear();
    // Roots must not contain one another: a control reached twice would be listed twice and
    // reported as overlapping itself.
    for (const GameObject* root : roots) {
        Collect(*root, problems);
    }
    // A text lies clear of every control it is not part of (a title beside a button, not under it).
    for (const Control& text : texts) {
        for (const Control& control : controls) {
            // A label on its button, a control inside a text, or one object that is both are meant
            // to share their space.
            if (IsAncestor(*control.object, *text.object) || IsAncestor(*text.object, *control.object) ||
                control.object == text.object) {
                continue;
            }
            const Rect both = Intersect(text.rect, control.rect);
            if (!Empty(both)) {
                problems.push_back(PathOf(*text.object) + " runs under " + PathOf(*control.object) + " by " +
                                   Describe(both));
            }
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        // Starting after i visits each pair once and never compares a control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) {
                continue;
            }
            const Rect both = Intersect(a.rect, b.rect);
            if (!Empty(both)) {
                problems.push_back(PathOf(*a.object) + " overlaps " + PathOf(*b.object) + " by " +
                                   Describe(both));
            }
        }
    }
    return problems;
}

void LayoutAudit::Collect(const GameObject& object, std::vector<std::string>& problems) const {
    // Returns before the children, so the whole branch below a hidden object is left out.
    if (!Shown(object)) {
        return;
    }
    const Rect& local = object.Transform().GetRect();
    // Checked on the local rectangle, since Bounds() takes minima and maxima and so cannot return
    // a negative size.
    if (local.width < 0 || local.height < 0) {
        problems.push_back(PathOf(object) + " has a negative size " + Describe(local));
    }
    const Rect seen = VisibleRect(object);
    if (!Empty(seen)) {
        const auto* control = object.GetComponent<engine::Selectable>();
        if (control && control->IsActiveAndEnabled() && !Backdrop(seen)) {
            if (seen.XMin() < -Slack || seen.YMin() < -Slack || seen.XMax() > window.x + Slack ||
                seen.YMax() > window.y + Slack) {
                problems.push_back(PathOf(object) + " leaves the window: " + Describe(seen));
            }
            // A control that leaves the window is still listed, so its overlaps are reported as
            // well.
            controls.push_back({&object, seen});
        }
        CheckText(object, problems);
    }
    // Outside the test above: a container of no size can still hold children that are seen.
    for (const auto& child : object.Children()) {
        Collect(*child, problems);
    }
}

// Every glyph of a shown text, as last drawn, lies inside the text's rectangle. A glyph's quad reaches a
// little past its line box: the distance field's margin, plus a negative side bearing where such a glyph
// starts a line. A fifth of the font size is allowed.
void LayoutAudit::CheckText(const GameObject& object, std::vector<std::string>& problems) const {
    auto* text = object.GetComponent<engine::Text>();
    if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) {
        return;
    }
    const Rect& rect = object.Transform().GetRect();
    if (rect.height > 0) {
        // Screen pixels per local unit: a box 40 units high that covers 80 pixels gives 2, so text
        // of size 6 is drawn 12 pixels high and passes, while size 4 gives 8 and is reported.
        const float pixelsPerUnit = Bounds(object.Transform().GetWorldCorners()).height / rect.height;
        const float drawn = text->SmallestDrawnSize() * pixelsPerUnit;
        if (drawn > 0 && drawn < MinTextPixels - 0.01f) {
            problems.push_back(PathOf(object) + " \"" + text->GetText() + "\" is drawn " +
                               std::to_string(drawn) + " px high");
        }
    }
    const float allowance = 0.2f * float(text->FontSize());
    // Where its glyphs are inked on screen, their quads' margins left out.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // The extremes start inside out, so a mesh without vertices leaves x1 below x0 and lists no
    // text.
    for (const auto& v : text->Mesh().Vertices()) {
        const Vector2 s = object.Transform().TransformPoint({v.position.x, v.position.y});
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    if (x1 > x0 && y1 > y0 && rect.height > 0) {
        // The allowance is in local units and the box in pixels, hence the scale. At font size 40
        // and 2 pixels per unit the margin is 16, and a box of 200 x 60 shrinks to 168 x 28.
        const float margin = allowance * (Bounds(object.Transform().GetWorldCorners()).height / rect.height);
        const Rect inked{x0 + margin, y0 + margin, x1 - x0 - 2 * margin, y1 - y0 - 2 * margin};
        if (!Empty(inked)) {
            // Text scrolled out of a mask gets an empty rectangle here and so overlaps nothing.
            texts.push_back({&object, Intersect(inked, VisibleRect(object))});
        }
    }
    // Vertices and rectangle are both in local units here, so no scale is needed.
    for (const auto& v : text->Mesh().Vertices()) {
        const Vector2 p{v.position.x, v.position.y};
        if (p.x < rect.XMin() - allowance || p.x > rect.XMax() + allowance || p.y < rect.YMin() - allowance ||
            p.y > rect.YMax() + allowance) {
            problems.push_back(PathOf(object) + " \"" + text->GetText() + "\" runs past its box " +
                               Describe(rect));
            // One stray vertex is enough; going on would repeat the same line for each further
            // one.
            return;
        }
    }
}

}  // namespace e2e
