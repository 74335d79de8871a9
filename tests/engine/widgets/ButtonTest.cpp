/*
 * Drives a button by calling its pointer handlers directly, then checks which presses, releases
 * and clicks it reports and how it tints its graphic. The fixture puts the button inside a panel,
 * so a test can close interaction on the button itself or on a group above it. Listeners count the
 * events, and ExpectColor multiplies the graphic's own colour by its tint. A switch on the button
 * itself can be checked at once; a change that comes through a canvas group or a new parent is
 * checked after a Frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using namespace widgets_test;

namespace {

constexpr engine::Color Base{0.8f, 0.6f, 0.4f, 1};

// Each test gets a fresh fixture from the test framework, so the counters start at zero and no
// listener survives from another test.
class ButtonFixture : public UiFixture {
  protected:
    ButtonFixture() : panel(Box("panel", {500, 500})), object(Box("button", panel, {200, 80})) {
        graphic = &object.AddComponent<Graphic>();
        graphic->SetColor(Base);
        button = &object.AddComponent<Button>();
        button->OnPress.AddListener([this] { ++presses; });
        button->OnRelease.AddListener([this] { ++releases; });
        button->OnClick.AddListener([this] { ++clicks; });
    }

    void Down() { button->OnPointerDown(data); }
    void Up() { button->OnPointerUp(data); }
    void Click() { button->OnPointerClick(data); }

    // The colour the graphic is drawn in: its own colour times the state tint.
    void ExpectColor(engine::Color want, const std::string& what) {
        // The product is compared with a tolerance because the multiplication rounds; the tint
        // lives apart from the colour, so both have to be read.
        engine::Color got = graphic->Color() * graphic->Tint();
        EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
        EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
        EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
        EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
    }

    // Members are initialised in the order they are declared, and object is built with panel as
    // its parent, so panel has to stay above it.
    GameObject& panel;
    GameObject& object;
    Graphic* graphic;
    Button* button;
    PointerEventData data;
    int presses = 0, releases = 0, clicks = 0;
};

enum class Setup {
    Plain,
    NotInteractable,
    GroupNotInteractable,
    GroupIgnoresItsParent,
    // Interaction is taken away between down and up: the release is still reported, but the click
    // is not.
    DisabledWhilePressed,
    // The press arrives while the button is off, so enabling it before the pointer goes up brings
    // neither a release nor a click.
    EnabledWhilePressed
};

// The counts are what the listeners should have seen after exactly one down, up and click.
struct ClickCase {
    std::string name;
    Setup setup;
    int presses, releases, clicks;
};

class ButtonClickTest : public ButtonFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClicksOnlyWhenInteractable) {
    const ClickCase& c = GetParam();
    switch (c.setup) {
        case Setup::Plain:
            break;
        case Setup::NotInteractable:
        // Shares the start of NotInteractable; the two part after Down, where this one is switched
        // on again.
        case Setup::EnabledWhilePressed:
            button->SetInteractable(false);
            break;
        case Setup::GroupNotInteractable:
            // The group sits on the parent, so the button is blocked by inheritance while its own
            // flag stays on.
            panel.AddComponent<CanvasGroup>().SetInteractable(false);
            break;
        case Setup::GroupIgnoresItsParent:
            panel.AddComponent<CanvasGroup>().SetInteractable(false);
            // The button's own group stops the search upwards, so the closed group on the panel no
            // longer counts and the click goes through.
            object.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
            break;
        case Setup::DisabledWhilePressed:
            break;
    }
    Down();
    // Has to come after Down and before Up, since these two cases are about a change in the middle
    // of a press.
    if (c.setup == Setup::DisabledWhilePressed) {
        button->SetInteractable(false);
    } else if (c.setup == Setup::EnabledWhilePressed) {
        button->SetInteractable(true);
    }
    Up();
    Click();
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(releases, c.releases);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClickTest,
    ::testing::Values(ClickCase{"Interactable", Setup::Plain, 1, 1, 1},
                      ClickCase{"NotInteractable", Setup::NotInteractable, 0, 0, 0},
                      ClickCase{"UnderANonInteractableGroup", Setup::GroupNotInteractable, 0, 0, 0},
                      ClickCase{"GroupIgnoringItsParents", Setup::GroupIgnoresItsParent, 1, 1, 1},
                      ClickCase{"MadeNotInteractableWhilePressed", Setup::DisabledWhilePressed, 1, 1, 0},
                      ClickCase{"PressedBeforeItWasInteractable", Setup::EnabledWhilePressed, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ButtonFixture, OneClickPerPressAndListenersCanBeRemoved) {
    Down();
    Up();
    Click();
    // The first click used up the press, so this one finds none and the count stays at 1.
    Click();
    EXPECT_EQ(clicks, 1) << "a second click without a press does not count";
    int extra = 0;
    int id = button->OnClick.AddListener([&] { ++extra; });
    Down();
    Up();
    Click();
    // The id from AddListener removes just that listener: the last round raises clicks from 2 to 3
    // while extra stays at 1.
    button->OnClick.RemoveListener(id);
    Down();
    Up();
    Click();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(extra, 1);
}

TEST_F(ButtonFixture, TintFollowsTheState) {
    EXPECT_EQ(button->TargetGraphic(), graphic) << "the graphic on the button's object by default";
    ExpectColor(Base, "normal");
    Down();
    EXPECT_TRUE(button->IsPressed());
    // No Frame runs in this test, so the tint has to change inside the handler. For the pressed
    // state red is 0.8 * 0.85 = 0.68.
    ExpectColor(Base * engine::Color{0.85f, 0.85f, 0.85f, 1}, "pressed");
    Up();
    ExpectColor(Base, "released");
    button->SetInteractable(false);
    ExpectColor(Base * engine::Color{0.5f, 0.5f, 0.5f, 1}, "disabled");
    button->SetInteractable(true);
    ExpectColor(Base, "enabled again");
    // The third colour is the one for the disabled state, as the check below shows. Base has alpha
    // 1, so a tint alpha of 0.25 gives a drawn alpha of 0.25.
    button->SetColors({{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 0.25f}});
    button->SetInteractable(false);
    ExpectColor(Base.WithAlpha(0.25f), "custom disabled colour");
}

TEST_F(ButtonFixture, CanvasGroupSwitchesShowOnTheNextFrame) {
    auto& group = panel.AddComponent<CanvasGroup>();
    // Lets the new group settle while it is still open, so the next Frame has a real switch to
    // notice.
    Frame();
    group.SetInteractable(false);
    Frame();
    ExpectColor(Base * engine::Color{0.5f, 0.5f, 0.5f, 1}, "group off");
    group.SetInteractable(true);
    Frame();
    ExpectColor(Base, "group on");
}

TEST_F(ButtonFixture, AColourGivenWhileDisabledIsTintedAndKept) {
    button->SetInteractable(false);
    constexpr engine::Color packColor{0.2f, 0.4f, 1, 1};
    // The new colour is set under an active tint. It must be stored as given and drawn at half,
    // {0.1, 0.2, 0.5}, so that enabling the button brings it back in full.
    graphic->SetColor(packColor);
    Frame();
    ExpectColor(packColor * engine::Color{0.5f, 0.5f, 0.5f, 1}, "new colour, disabled");
    button->SetInteractable(true);
    ExpectColor(packColor, "new colour, enabled");
}

TEST_F(ButtonFixture, HiddenButtonLeavesItsGraphicInItsOwnColour) {
    button->SetInteractable(false);
    // Hiding takes the tint off although the button is still not interactable; showing it again
    // puts the tint back without a Frame.
    object.SetActive(false);
    ExpectColor(Base, "hidden");
    object.SetActive(true);
    ExpectColor(Base * engine::Color{0.5f, 0.5f, 0.5f, 1}, "shown again");
}

TEST_F(ButtonFixture, RetargetingRestoresTheOldGraphic) {
    GameObject& iconObject = Box("icon", object, {10, 10});
    auto& icon = iconObject.AddComponent<Graphic>();
    button->SetInteractable(false);
    button->SetTargetGraphic(&icon);
    ExpectColor(Base, "old target back to its colour");
    // An exact comparison works here because the tint is read directly, with no product to round.
    EXPECT_EQ(icon.Tint(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(graphic->Color(), Base) << "the state never shows in the colour itself";
}

}  // namespace

// The tint is worked out again only when some canvas group changes, so every kind of change has to reach it.
TEST_F(ButtonFixture, TintFollowsEveryChangeOfTheGroupsAbove) {
    struct Case {
        std::string name;
        // Receives the closed group above the panel and a separate object that the button can be
        // moved to.
        std::function<void(CanvasGroup& blocking, GameObject& elsewhere)> change;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](CanvasGroup&, GameObject&) {}, false},
        {"group lets interaction through", [](CanvasGroup& g, GameObject&) { g.SetInteractable(true); },
         true},
        {"group switched off", [](CanvasGroup& g, GameObject&) { g.SetEnabled(false); }, true},
        {"moved out from under the group",
         [this](CanvasGroup&, GameObject& other) { object.SetParent(&other); }, true},
        {"a group of its own ignores the one above",
         [this](CanvasGroup&, GameObject&) {
             object.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         true},
        {"moved under another blocking group",
         [this](CanvasGroup& g, GameObject& other) {
             // Opens the first group and runs a frame so that the button is enabled before it
             // moves. Otherwise it would be disabled from start to end, and a missed update would
             // still pass.
             g.SetInteractable(true);
             Frame();
             other.AddComponent<CanvasGroup>().SetInteractable(false);
             object.SetParent(&other);
         },
         false},
    };
    const engine::Color disabled = Base * engine::Color{0.5f, 0.5f, 0.5f, 1};
    GameObject& elsewhere = Box("elsewhere", {500, 500});
    // A parent without a group, where the panel waits between cases while its blocker is
    // destroyed.
    GameObject& holder = Box("holder", {500, 500});
    panel.SetParent(&holder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& blocker = Box("blocker", {500, 500});
        auto& group = blocker.AddComponent<CanvasGroup>();
        group.SetInteractable(false);
        // Builds blocker, panel, button from top to bottom, so the closed group is two levels
        // above the button and must reach it through the panel.
        panel.SetParent(&blocker);
        object.SetParent(&panel);
        Frame();
        // Confirms the disabled start, without which a case that expects the button to be enabled
        // would prove nothing.
        ExpectColor(disabled, "under a blocking group");
        c.change(group, elsewhere);
        Frame();
        EXPECT_EQ(button->IsInteractable(), c.interactable);
        ExpectColor(c.interactable ? Base : disabled, "after the change");
        // Button and panel leave the blocker before it is destroyed, because later cases use them
        // again.
        object.SetParent(&panel);
        panel.SetParent(&holder);
        // Looks the component up anew after each Frame and ends once none is found, so no group
        // added by a case can affect the next one.
        for (CanvasGroup* own = object.GetComponent<CanvasGroup>(); own;
             own = object.GetComponent<CanvasGroup>()) {
            scene.Destroy(own);
            Frame();
        }
        for (CanvasGroup* other = elsewhere.GetComponent<CanvasGroup>(); other;
             other = elsewhere.GetComponent<CanvasGroup>()) {
            scene.Destroy(other);
            Frame();
        }
        scene.Destroy(&blocker);
        Frame();
    }
}
