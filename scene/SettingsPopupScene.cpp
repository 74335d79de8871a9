/*
 * Builds the settings dialog as a tree of objects and wires its controls to one SetPop component
 * on the frame's root. The shared popup frame comes first, then a column on the panel stacks the
 * title, the switch rows, the key hints, the privacy button and the version in the order they are
 * created. Stacked parts state their own heights, and parts placed by hand opt out of the
 * stacking. SetPop keeps plain pointers to the switches, which are built into the panel.
 */
#include "scene/SettingsPopupScene.h"

#include "engine/core/Scene.h"
#include "engine/platform/BuildVersion.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Popup/SetPop.h"
#include "game/UI/KeyboardControl.h"
#include "game/UI/ToggleSwitch.h"
#include "scene/PopupClose.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"
#include "scene/ThemeScene.h"
#include "scene/ToggleSwitchScene.h"

namespace scene {

namespace {

using engine::GameObject;
using Kit = SceneKit;

// Only the width is fixed; the frame is built with height 0 and the size fitter supplies the
// height.
constexpr float PanelWidth = 900;
constexpr float RowHeight = 150;
constexpr int LabelSize = 40;
constexpr const char* MusicGlyph = "\xEF\x80\x81";   // U+F001
constexpr const char* VolumeGlyph = "\xEF\x80\xA8";  // U+F028, a speaker
constexpr const char* HandGlyph = "\xEF\x82\xA6";    // U+F0A6, a pointing hand
constexpr const char* PauseGlyph = "\xEF\x81\x8C";   // U+F04C, pause

void Height(GameObject& object, float height) {
    object.AddComponent<engine::LayoutElement>().SetPreferredHeight(height);
}

// For a child placed by its own anchors, which the column would otherwise stack as one more row.
void OutOfLayout(GameObject& object) {
    object.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
}

// One row of the settings column: an icon, what the switch is for, and the switch at the right end.
Ferlo::ToggleSwitch& SwitchRow(GameObject& rows, const char* name, const char* glyph, std::string label) {
    GameObject& row = Kit::Child(rows, name);
    Height(row, RowHeight);
    GameObject& icon = Kit::Placed(row, "Icon", {0, 0.5f}, {45, 0}, {90, 90});
    Kit::Icon(icon, glyph, 60, Kit::Action);
    FollowThemeColor(icon, ThemeIds::Button);
    // One size for every row, the largest at which the longest caption fits on one line.
    GameObject& text = Kit::Stretched(row, "Label");
    // The caption stretches with the row between the icon and the switch. The icon, 90 wide around
    // x = 45, ends at 90, so the text starts 20 further on at 110; the switch takes the last 270,
    // so the text stops 5 short of it, 275 from the right.
    text.Transform().SetAnchors({0, 0.5f}, {1, 0.5f});
    text.Transform().SetOffsetMin({110, -40});
    text.Transform().SetOffsetMax({-275, 40});
    Kit::Caption(text, std::move(label), LabelSize, Kit::Ink, true)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    // The offset is half the switch's 270 hit width, so its right edge meets the end of the row.
    return BuildToggleSwitch(row, "Switch", {1, 0.5f}, {-135, 0});
}

}  // namespace

Ferlo::Popup& BuildSettingsPopup(GameObject& popups, std::string privacyUrl,
                                 std::filesystem::path privacyPage) {
    PopupFrame frame = BuildPopupFrame(popups, "SettingsPopup", {PanelWidth, 0});
    GameObject& panel = *frame.panel;
    // The panel is as tall as its column, so a new row makes room for itself.
    auto& column = Kit::Column(panel, 26);
    column.SetPadding({70, 70, 70, 60});
    panel.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    // Face is looked up by name and dereferenced at once, so the popup frame must hold a part of
    // that name.
    OutOfLayout(*panel.Find("Face"));

    auto& pop = frame.root->AddComponent<Ferlo::SetPop>();
    ConfigurePopup(pop, frame);
    pop.privacyUrl = std::move(privacyUrl);
    pop.privacyPage = std::move(privacyPage);
    engine::Button& close = PopupCloseButton(frame);
    OutOfLayout(close.GetGameObject());
    HideOnClick(close, pop, true);

    Height(PopupTitle(frame, "SETTINGS", 0).GetGameObject(), 110);
    GameObject& rows = Kit::Child(panel, "Switches");
    Kit::Column(rows, 0);
    pop.musicSwitch = &SwitchRow(rows, "MusicRow", MusicGlyph, "Music");
    pop.soundSwitch = &SwitchRow(rows, "SoundRow", VolumeGlyph, "Sound effects");
    pop.tapSwitch = &SwitchRow(rows, "TapRow", HandGlyph, "Tap to select");
    pop.motionSwitch = &SwitchRow(rows, "MotionRow", PauseGlyph, "Reduced motion");

    GameObject& keys = Kit::Child(panel, "Keys");
    Height(keys, 150);
    Kit::Label(keys, Ferlo::KeyboardControl::KeysLine, 40, Kit::SoftInk, false)
        .SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);

    engine::Button& privacy = Kit::TextButton(panel, "PrivacyButton", {0.5f, 0.5f}, {0, 0}, {0, 130},
                                              Kit::Action, "PRIVACY POLICY", engine::Color::White(), 46);
    FollowThemeColor(privacy.GetGameObject(), ThemeIds::Button);
    Height(privacy.GetGameObject(), 130);
    // The listener captures a handle, not the reference, so a click after the popup is gone finds
    // it empty and does nothing.
    engine::Handle<Ferlo::SetPop> self(&pop);
    privacy.OnClick.AddListener([self] {
        if (self) {
            self->OnPrivacyClicked();
        }
    });
    GameObject& version = Kit::Child(panel, "Version");
    Height(version, 60);
    Kit::Label(version, "Version " + engine::BuildVersion::Text(), 40, Kit::SoftInk, false);
    return pop;
}

}  // namespace scene
