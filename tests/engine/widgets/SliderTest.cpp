/*
 * Checks that a slider holds its value within its range, reports changes, and moves its fill and
 * handle to match. Range cases use a bare slider; the others use one built with nested fill and
 * handle areas, whose listener records the values it is told. Pointer tests turn a fraction of the
 * slider's width into a screen point and pass it to the handlers directly, in the order press,
 * drag, release. Setting a value from code takes a separate path that ignores whether the slider
 * is interactable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace widgets_test;

namespace {

struct ClampCase {
    std::string name;
    float min, max, set;
    float value, normalized;
};

class SliderClampTest : public UiFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, ValueStaysWithinItsRange) {
    const ClampCase& c = GetParam();
    auto& slider = Box("slider", {400, 40}).AddComponent<Slider>();
    // The maximum goes first because a new slider runs from 0 to 1. For 10 to 20, setting the
    // minimum first would put it above the maximum for a moment.
    slider.SetMaxValue(c.max);
    slider.SetMinValue(c.min);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.value);
    // The normalized value is (value - min) / (max - min), so 15 in 10 to 20 gives 0.5. The empty
    // range 5 to 5 would divide by zero and must read as 0.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderClampTest,
                         ::testing::Values(ClampCase{"Inside", 0, 1, 0.5f, 0.5f, 0.5f},
                                           ClampCase{"AboveMaximum", 0, 1, 1.5f, 1, 1},
                                           ClampCase{"BelowMinimum", 0, 1, -2, 0, 0},
                                           ClampCase{"OtherRange", 10, 20, 15, 15, 0.5f},
                                           ClampCase{"BelowOtherRange", 10, 20, 5, 10, 0},
                                           ClampCase{"EmptyRange", 5, 5, 7, 5, 0}),
                         [](const auto& info) { return info.param.name; });

// A slider as scene data builds one: a fill area with the fill, a slide area with the handle.
class SliderFixture : public UiFixture {
  protected:
    // Both areas stretch over the whole slider, so an anchor fraction inside them is a fraction of
    // the slider's width. The fill starts with a right anchor of 0.3 that the slider has to
    // replace. The listener is added last, so values holds nothing from the setup.
    SliderFixture() : object(Box("slider", {400, 40})) {
        GameObject& fillArea = Box("Fill Area", object, {0, 0});
        fillArea.Transform().Stretch();
        GameObject& fill = Box("Fill", fillArea, {0, 0});
        fill.Transform().SetAnchors({0, 0.25f}, {0.3f, 0.75f});
        GameObject& slideArea = Box("Handle Slide Area", object, {0, 0});
        slideArea.Transform().Stretch();
        GameObject& handle = Box("Handle", slideArea, {20, 0});
        slider = &object.AddComponent<Slider>();
        slider->SetFillRect(&fill.Transform());
        slider->SetHandleRect(&handle.Transform());
        slider->OnValueChanged.AddListener([this](float v) { values.push_back(v); });
    }

    // A screen point at this fraction of the slider's width, on its middle line.
    Vector2 At(float fraction) const {
        // The slider is 400 wide around its centre, so 0.75 gives a local x of -200 + 300 = 100.
        // Fractions above 1 give points beyond the right end.
        const RectTransform& t = object.Transform();
        const Rect& r = t.GetRect();
        return t.TransformPoint({r.XMin() + r.width * fraction, 0});
    }

    GameObject& object;
    Slider* slider;
    std::vector<float> values;
};

// The repeated 0.25 and the silent 0.5 add nothing. Setting 2 is reported as the clamped 1, and
// lowering the maximum to 0.5 pulls the value down, which counts as a change too.
TEST_F(SliderFixture, ToldOfEveryChangeOnce) {
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValueWithoutNotify(0.5f);
    slider->SetValue(2);
    slider->SetMaxValue(0.5f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1, 0.5f}));
}

// The fill spans 0.75 of 400, which is 300. The handle's two x anchors meet at the value, so it
// keeps its own width and is centred on that point.
TEST_F(SliderFixture, FillAndHandleFollowTheValue) {
    slider->SetValue(0.75f);
    const RectTransform& fill = *slider->FillRect();
    EXPECT_EQ(fill.AnchorMin(), (Vector2{0, 0.25f}));
    EXPECT_EQ(fill.AnchorMax(), (Vector2{0.75f, 0.75f})) << "the fill keeps its vertical anchors";
    EXPECT_FLOAT_EQ(fill.Width(), 300);
    const RectTransform& handle = *slider->HandleRect();
    EXPECT_EQ(handle.AnchorMin().x, 0.75f);
    EXPECT_EQ(handle.AnchorMax().x, 0.75f);
    EXPECT_NEAR(handle.Position().x, At(0.75f).x, 1e-3f);
}

// The press alone sets the value, before any drag. With a maximum of 10, a fifth of the width
// reads as 2, and a point half a width past the end is held to 10.
TEST_F(SliderFixture, PressAndDragSetTheValueFromThePointer) {
    slider->SetMaxValue(10);
    PointerEventData data;
    data.position = At(0.5f);
    slider->OnPointerDown(data);
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    data.position = At(0.2f);
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    data.position = At(1.5f);
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "past the end reads as the end";
    slider->OnPointerUp(data);
    data.position = At(0.5f);
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "a drag after the release does nothing";
}

TEST_F(SliderFixture, PointerLeavesANonInteractableSliderAlone) {
    for (bool viaGroup : {false, true}) {
        if (viaGroup) {
            // The slider's own flag was cleared in the first round and is restored here, so that
            // the group on the root is the only thing blocking the pointer. A press that got
            // through would set 0.9.
            slider->SetInteractable(true);
            root.AddComponent<CanvasGroup>().SetInteractable(false);
        } else {
            slider->SetInteractable(false);
        }
        PointerEventData data;
        data.position = At(0.9f);
        slider->OnPointerDown(data);
        slider->OnDrag(data);
        EXPECT_FLOAT_EQ(slider->Value(), 0) << (viaGroup ? "group" : "own flag");
    }
    // The group still blocks the pointer at this point, so this shows that SetValue does not ask
    // it.
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f) << "code still sets it";
}

}  // namespace
