/*
 * Builds an ON/OFF switch out of nested objects: an invisible hit area, a rounded track with both
 * labels, and a handle inside a narrower travel area. The ToggleSwitch on the root gets pointers
 * to the moving and coloured parts and is set up last, once its fields are filled.
 */
#include "scene/ToggleSwitchScene.h"

#include "engine/core/Bind.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/UI/ToggleSwitch.h"
#include "scene/SceneKit.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 HitSize{270, 140};
constexpr Vector2 TrackSize{240, 110};
// Leaves a rim of 8 above and below the handle in the track: (110 - 94) / 2.
constexpr float HandleSide = 94;
constexpr float HandleSeconds = 0.2f;
constexpr Color HandleOff{0.5f, 0.53f, 0.62f, 1};
constexpr Vector2 LabelSize{92, 80};

engine::Text& HalfLabel(GameObject& track, const char* name, const char* text, float x) {
    GameObject& label = Kit::Placed(track, name, {0.5f, 0.5f}, {x, 0}, LabelSize);
    return Kit::Label(label, text, 40, Kit::Ink, true);
}

}  // namespace

Ferlo::ToggleSwitch& BuildToggleSwitch(GameObject& parent, const char* name, Vector2 anchor,
                                       Vector2 position) {
    GameObject& root = Kit::Placed(parent, name, anchor, position, HitSize);
    // Invisible; it catches the presses around the track too.
    root.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    GameObject& track = Kit::Placed(root, "Track", {0.5f, 0.5f}, {0, 0}, TrackSize);
    Kit::Panel(track, Kit::Track, TrackSize.y / 2);
    // Each label sits in the middle of the half the handle leaves free.
    const float labelX = TrackSize.x / 4 + 4;
    // labelX is 240 / 4 + 4 = 64, so the 92-wide labels cover 18 to 110 on either side of the
    // centre, inside the track's half width of 120.
    engine::Text& on = HalfLabel(track, "OnLabel", "ON", -labelX);
    engine::Text& off = HalfLabel(track, "OffLabel", "OFF", labelX);
    // The handle's centre travels between the centres of the track's round ends.
    GameObject& area =
        Kit::Placed(track, "Area", {0.5f, 0.5f}, {0, 0}, {TrackSize.x - TrackSize.y, TrackSize.y});
    // The area is 240 - 110 = 130 wide, so at its right end the handle's centre is at 65 and its
    // edge at 65 + 47 = 112, 8 short of the track's end.
    GameObject& handle = Kit::Placed(area, "Handle", {0.5f, 0.5f}, {0, 0}, {HandleSide, HandleSide});
    engine::Image& face = Kit::Picture(
        handle, root.GetScene().Service<engine::ShapeTextures>().Disc(int(HandleSide)), HandleOff);

    auto& toggle = root.AddComponent<Ferlo::ToggleSwitch>();
    toggle.toggleBtn = &handle.Transform();
    toggle.toggleArea = &area.Transform();
    toggle.handleSpeed = HandleSeconds;
    toggle.handleMouse = true;
    toggle.handleColoredImg = &face;
    // The starting colour only; the theme's button colour arrives later through SetOnColor.
    toggle.handleOnColor = Kit::Action;
    FollowThemeColor(root, ThemeIds::Button, engine::Bind(toggle, &Ferlo::ToggleSwitch::SetOnColor));
    toggle.handleOffColor = HandleOff;
    toggle.onText = &on;
    toggle.offText = &off;
    toggle.SetUpToggle(false, false);
    return toggle;
}

}  // namespace scene
