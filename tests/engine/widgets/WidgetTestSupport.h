#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/LayoutSystem.h"

namespace widgets_test {

using namespace engine;

// A rectangle measured the way layouts think: from the top-left corner of a frame, y down.
struct Placement {
    float left, top, width, height;
};

inline std::ostream& operator<<(std::ostream& os, const Placement& p) {
    return os << "{left " << p.left << ", top " << p.top << ", " << p.width << " x " << p.height << "}";
}

inline Placement PlacementIn(const RectTransform& child, const RectTransform& frame) {
    auto corners = child.GetWorldCorners();
    Vector2 lo = frame.InverseTransformPoint(corners[0]);
    Vector2 hi = frame.InverseTransformPoint(corners[2]);
    const Rect& f = frame.GetRect();
    return {lo.x - f.XMin(), f.YMax() - hi.y, hi.x - lo.x, hi.y - lo.y};
}

inline void ExpectPlacement(const RectTransform& child, const RectTransform& frame, Placement want,
                            const std::string& what) {
    Placement got = PlacementIn(child, frame);
    constexpr float eps = 1e-3f;
    EXPECT_NEAR(got.left, want.left, eps) << what << " got " << got;
    EXPECT_NEAR(got.top, want.top, eps) << what << " got " << got;
    EXPECT_NEAR(got.width, want.width, eps) << what << " got " << got;
    EXPECT_NEAR(got.height, want.height, eps) << what << " got " << got;
}

// A layout element with sizes set by the test, at the priority texts and images have. Changing a size
// reports it, as a text does when its content changes.
struct SizedElement : Component, ILayoutElement {
    float minW = 0, minH = 0, prefW = 0, prefH = 0, flexW = -1, flexH = -1;
    int priority = 0;

    float MinWidth() const override { return minW; }
    float MinHeight() const override { return minH; }
    float PreferredWidth() const override { return prefW; }
    float PreferredHeight() const override { return prefH; }
    float FlexibleWidth() const override { return flexW; }
    float FlexibleHeight() const override { return flexH; }
    int LayoutPriority() const override { return priority; }

    void SetPreferred(float w, float h) {
        prefW = w;
        prefH = h;
        GetScene().Service<LayoutQueue>().Mark(Transform());
    }
};

// A scene with a screen-sized root (1080 x 1920, origin bottom left) to build UI under.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() : root(scene.CreateObject("Root")) {
        root.Transform().SetSizeDelta({1080, 1920});
        root.Transform().SetAnchoredPosition({540, 960});
    }

    // A centred box of the given size.
    GameObject& Box(const std::string& name, GameObject& parent, Vector2 size) {
        GameObject& o = parent.CreateChild(name);
        o.Transform().SetSizeDelta(size);
        return o;
    }
    GameObject& Box(const std::string& name, Vector2 size) { return Box(name, root, size); }

    void Frame(float dt = 1.0f / 60) { scene.Frame(dt); }
    LayoutSystem& Layout() { return scene.Service<LayoutSystem>(); }

    Scene scene;
    GameObject& root;
};

}  // namespace widgets_test
