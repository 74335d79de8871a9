/*
 * Builds dialogs from a shared set of parts, and two complete ones out of them. BuildPopupFrame
 * comes first and hands back the root, which carries the Popup component, and the panel, which
 * carries the content; ConfigurePopup then gives the popup its animation and the panel to animate.
 * The title, body and button helpers place their parts by distances from the panel's edges, so the
 * numbers passed to them have to fit the panel size together. Buttons close their dialog through a
 * handle to its popup.
 */
#include "scene/PopupScene.h"

#include "engine/core/Scene.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Popup/Popup.h"
#include "game/UI/AdjustRectForSafeArea.h"
#include "game/UI/OpenURLButton.h"
#include "scene/SceneKit.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector2;
using Kit = SceneKit;

constexpr float PanelRadius = 56;
constexpr float ShowSeconds = 0.35f;
constexpr Vector2 Bottom{0.5f, 0};

}  // namespace

PopupFrame BuildPopupFrame(GameObject& popups, const char* name, Vector2 panelSize) {
    PopupFrame frame;
    GameObject& root = Kit::Stretched(popups, name);
    GameObject& backdrop = Kit::Stretched(root, "Backdrop");
    // This image keeps taking presses: unlike the pictures and panels made by the kit, it does not
    // have its raycast target switched off.
    backdrop.AddComponent<engine::Image>().SetColor(Kit::Backdrop);
    GameObject& panel = Kit::Placed(root, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
    // Centred in the room the banner leaves above it, so no dialog runs under the banner.
    auto& room = panel.AddComponent<Ferlo::AdjustRectForSafeArea>();
    room.adjustForBannerAd = true;
    room.keepSize = true;
    GameObject& face = Kit::Stretched(panel, "Face");
    // The face takes presses too, so a tap on the panel never reaches what lies under the dialog.
    Kit::Panel(face, Kit::PopupFace, PanelRadius).SetRaycastTarget(true);
    // Callers add the Popup component and the content after this, to a root that is already
    // inactive, so a half-built dialog is never on show.
    root.SetActive(false);
    frame.root = &root;
    frame.panel = &panel;
    return frame;
}

void ConfigurePopup(Ferlo::Popup& popup, const PopupFrame& frame) {
    popup.canAndroidBackClosePopup = true;
    popup.animDuration = ShowSeconds;
    popup.animType = Ferlo::Popup::AnimType::Zoom;
    // The curve rises from 0 to 1.06 at key 0.7 and settles at 1, so a panel 900 wide swells to
    // 954 before it comes to rest. The last value has to be 1 for the panel to end at its own
    // size.
    popup.animCurve =
        engine::AnimationCurve{Keyframe{0, 0, 0, 0}, Keyframe{0.7f, 1.06f, 0, 0}, Keyframe{1, 1, 0, 0}};
    popup.animContainer = &frame.panel->Transform();
}

engine::Text& PopupTitle(const PopupFrame& frame, std::string text, float top) {
    // The width leaves 80 free on each side, which keeps a centred heading apart from most of the
    // corner button: a panel 900 wide gets a title 740 wide. Longer headings shrink from 60 down
    // to 40.
    GameObject& title = Kit::Placed(*frame.panel, "Title", {0.5f, 1}, {0, -top},
                                    {frame.panel->Transform().Width() - 160, 100});
    engine::Text& label = Kit::Label(title, std::move(text), 60, Kit::Ink, true);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextSizes(40, 60);
    return label;
}

engine::Text& PopupBody(const PopupFrame& frame, std::string text, float top, float bottom) {
    GameObject& body = Kit::Stretched(*frame.panel, "Body");
    // The body is stretched over the panel, so these offsets are margins, and the upper ones are
    // negative to pull the edge inwards. A 900 by 820 panel with top 370 and bottom 250 leaves a
    // box of 760 by 200.
    body.Transform().SetOffsetMin({70, bottom});
    body.Transform().SetOffsetMax({-70, -top});
    engine::Text& label = Kit::Label(body, std::move(text), 44, Kit::SoftInk, false);
    label.SetLineSpacing(1.15f);
    // Glyphs are measured at the size they are drawn; a line that wraps once more there shrinks the text
    // rather than running out of its box.
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextSizes(40, 44);
    return label;
}

engine::Button& PopupCloseButton(const PopupFrame& frame) {
    // The centre lies 76 in from both edges and half the side is 63, which leaves 13 between the
    // disc and the panel's edges.
    return Kit::IconButton(*frame.panel, "CloseButton", {1, 1}, {-76, -76}, 126, Kit::CloseGlyph, Kit::Track,
                           Kit::Ink);
}

engine::Button& PopupActionButton(GameObject& panel, const char* name, float bottom, Vector2 size,
                                  std::string text, int fontSize) {
    engine::Button& button = Kit::TextButton(panel, name, Bottom, {0, bottom}, size, Kit::Action,
                                             std::move(text), Color::White(), fontSize);
    // Kit::Action is only the colour the face starts with; from here on it is tied to the theme's
    // Button entry.
    FollowThemeColor(button.GetGameObject(), ThemeIds::Button);
    return button;
}

Ferlo::Popup& BuildNotEnoughCoinsPopup(GameObject& popups) {
    PopupFrame frame = BuildPopupFrame(popups, "NotEnoughCoinsPopup", {900, 820});
    auto& popup = frame.root->AddComponent<Ferlo::Popup>();
    ConfigurePopup(popup, frame);
    // Distances from the top of the 820 high panel: the coin covers 75 to 225, the title 250 to
    // 350 and the body 370 to 570. The button covers 610 to 750, so changing one height means
    // checking its neighbours.
    GameObject& coin = Kit::Placed(*frame.panel, "Coin", {0.5f, 1}, {0, -150}, {150, 150});
    Kit::Picture(coin, popups.GetScene().Service<engine::ShapeTextures>().Coin(150), Color::White());
    PopupTitle(frame, "NOT ENOUGH COINS", 300);
    PopupBody(frame, "Find extra words and complete chapters to earn more coins.", 370, 250);
    // The listeners hold a handle, not the reference, so a click handled after the popup is gone
    // does nothing.
    engine::Handle<Ferlo::Popup> self(&popup);
    engine::Button& ok = PopupActionButton(*frame.panel, "OkButton", 140, {460, 140}, "OK", 56);
    ok.OnClick.AddListener([self] {
        if (self) {
            self->Hide(false);
        }
    });
    popup.defaultButton = &ok.GetGameObject();
    // Both buttons close the dialog, but the cross reports it as cancelled and OK does not.
    PopupCloseButton(frame).OnClick.AddListener([self] {
        if (self) {
            self->Hide(true);
        }
    });
    return popup;
}

Ferlo::Popup& BuildRateUsPopup(GameObject& popups, std::string rateUrl) {
    PopupFrame frame = BuildPopupFrame(popups, "RateUsPopup", {900, 880});
    auto& popup = frame.root->AddComponent<Ferlo::Popup>();
    ConfigurePopup(popup, frame);
    GameObject& heart = Kit::Placed(*frame.panel, "Heart", {0.5f, 1}, {0, -160}, {150, 150});
    Kit::Icon(heart, Kit::HeartGlyph, 130, {0.88f, 0.22f, 0.33f, 1});
    PopupTitle(frame, "ENJOYING THE GAME?", 310);
    PopupBody(frame, "If you like playing, please take a moment to rate it. Thank you!", 380, 260);
    engine::Button& rate = PopupActionButton(*frame.panel, "RateButton", 150, {560, 150}, "RATE NOW", 56);
    // Opening the address is left to this component; the listener added below only closes the
    // dialog. The string is moved out here, so rateUrl can't be used further down.
    rate.GetGameObject().AddComponent<Ferlo::OpenURLButton>().openUrl = std::move(rateUrl);
    engine::Handle<Ferlo::Popup> self(&popup);
    rate.OnClick.AddListener([self] {
        if (self) {
            self->Hide(false);
        }
    });
    PopupCloseButton(frame).OnClick.AddListener([self] {
        if (self) {
            self->Hide(true);
        }
    });
    return popup;
}

}  // namespace scene
