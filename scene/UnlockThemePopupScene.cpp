/*
 * Builds the popup that offers a theme for sale. The popup component goes on the frame's root and
 * is configured first; then the picture, name and price are made as blanks and stored on it, to be
 * filled in for a particular theme. Both buttons close the popup and differ in the flag they pass.
 */
#include "scene/UnlockThemePopupScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Popup/UnlockThemePop.h"
#include "scene/PopupClose.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"
#include "scene/ThemePictures.h"
#include "scene/ThemeScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 PanelSize{900, 1240};
constexpr Vector2 PictureSize = ListPictureShown(420);

// The coin ends at 50 + 42 = 92 and the left-aligned number starts at 110, so the gap stays the
// same however many digits the price has.
void AddPrice(const PopupFrame& frame, Bramwick::UnlockThemePop& popup) {
    GameObject& price = Kit::Placed(*frame.panel, "Price", Kit::BottomCentre, {0, 420}, {320, 100});
    GameObject& coin = Kit::Placed(price, "Coin", {0, 0.5f}, {50, 0}, {84, 84});
    Kit::Picture(coin, Kit::Shapes(price).Coin(84), Color::White());
    GameObject& amount = Kit::Stretched(price, "Amount");
    amount.Transform().SetOffsetMin({110, 0});
    popup.costText = &Kit::Label(amount, "0", 64, Kit::Ink, true, engine::TextAnchor::MiddleLeft);
}

}  // namespace

Ferlo::Popup& BuildUnlockThemePopup(GameObject& popups) {
    PopupFrame frame = BuildPopupFrame(popups, "UnlockThemePopup", PanelSize);
    auto& popup = frame.root->AddComponent<Bramwick::UnlockThemePop>();
    ConfigurePopup(popup, frame);
    PopupTitle(frame, "UNLOCK THEME", 130);
    // The offset keeps the picture's top edge 220 below the panel's top whatever its height. The
    // name's box reaches 535 above the bottom, so a picture up to 1240 - 220 - 535 = 485 high
    // clears it.
    GameObject& picture =
        Kit::Placed(*frame.panel, "Picture", {0.5f, 1}, {0, -220 - PictureSize.y / 2}, PictureSize);
    popup.listItemImage = &Kit::Picture(picture, nullptr, Color::White());
    // Between the picture and the price.
    GameObject& name = Kit::Placed(*frame.panel, "ThemeName", Kit::BottomCentre, {0, 505}, {800, 60});
    popup.nameText = &Kit::Label(name, "", 44, Kit::Ink, true);
    AddPrice(frame, popup);
    engine::Button& unlock = PopupActionButton(*frame.panel, "UnlockButton", 150, {520, 140}, "UNLOCK", 56);
    // False closes the popup as confirmed, true as cancelled.
    HideOnClick(unlock, popup, false);
    HideOnClick(PopupCloseButton(frame), popup, true);
    return popup;
}

}  // namespace scene
