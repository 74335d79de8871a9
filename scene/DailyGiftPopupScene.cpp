#include "scene/DailyGiftPopupScene.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Entity/DailyGiftBox.h"
#include "game/Popup/DayGiftPop.h"
#include "scene/PopupClose.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 PanelSize{960, 860};
constexpr Vector2 BoxSize{240, 250};
constexpr float BoxY = -70;  // from the panel's centre
constexpr float BoxSpacing = 300;
constexpr int BoxCount = 3;
// The chosen box flies to the lower middle of the screen and grows there, so the gift rising from it stays
// in sight.
constexpr Vector2 MarkerPosition{0, -220};
constexpr float MarkerScale = 1.25f;

constexpr Color Wrapping{0.84f, 0.2f, 0.3f, 1};
constexpr Color LidWrapping{0.74f, 0.14f, 0.25f, 1};
constexpr Color Ribbon{1, 0.8f, 0.25f, 1};

// A gold ribbon across a part, top to bottom.
void AddRibbon(GameObject& part, float width) {
    GameObject& ribbon = Kit::Stretched(part, "Ribbon");
    ribbon.Transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    ribbon.Transform().SetSizeDelta({width, 0});
    Kit::Panel(ribbon, Ribbon, 6);
}

// A bow of two loops and a knot on top of the lid.
void AddBow(GameObject& lid) {
    engine::ShapeTextures& shapes = Kit::Shapes(lid);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& loop =
            Kit::Placed(lid, side < 0 ? "LeftLoop" : "RightLoop", {0.5f, 1}, {side * 34, 22}, {52, 84});
        loop.Transform().SetLocalEulerZ(side * -58);
        Kit::Picture(loop, shapes.Leaf(52, 84), Ribbon);
    }
    GameObject& knot = Kit::Placed(lid, "Knot", {0.5f, 1}, {0, 8}, {38, 38});
    Kit::Picture(knot, shapes.Disc(38), {0.93f, 0.68f, 0.12f, 1});
}

// One wrapped box: the gift hidden inside, the body and the lid. The whole box takes the tap.
Ferlo::DailyGiftBox& BuildBox(GameObject& panel, int index, Ferlo::DayGiftPop& pop) {
    GameObject& root =
        Kit::Placed(panel, "GiftBox", Kit::Centre, {BoxSpacing * float(index - BoxCount / 2), BoxY}, BoxSize);
    root.SetName("GiftBox" + std::to_string(index));
    GameObject& hit = Kit::Stretched(root, "Hit");
    Kit::Picture(hit, nullptr, Color{1, 1, 1, 0}).SetRaycastTarget(true);

    // Behind the body, so it rises out of the box; invisible until the box opens.
    GameObject& gift = Kit::Placed(root, "Gift", Kit::Centre, {0, -40}, {200, 230});
    gift.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    GameObject& picture = Kit::Placed(gift, "Picture", Kit::Centre, {0, 35}, {150, 150});
    engine::Image& sprite = Kit::Picture(picture, Kit::Shapes(root).Coin(150), Color::White());
    GameObject& badge = Kit::Placed(gift, "AmountBadge", Kit::Centre, {0, -80}, {170, 70});
    Kit::Panel(badge, Kit::DarkBadge, 35);
    engine::Text& amount = Kit::Caption(Kit::Stretched(badge, "Amount"), "", 48, Color::White(), true);

    GameObject& body = Kit::Placed(root, "Body", Kit::Centre, {0, -50}, {200, 140});
    Kit::Panel(body, Wrapping, 16);
    AddRibbon(body, 44);

    // Pivoted on its lower edge, which rests on the body's top.
    GameObject& lid = Kit::Placed(root, "Lid", Kit::Centre, {0, 20}, {232, 56});
    lid.Transform().SetPivot({0.5f, 0});
    Kit::Panel(lid, LidWrapping, 14);
    AddRibbon(lid, 48);
    AddBow(lid);

    auto& box = root.AddComponent<Ferlo::DailyGiftBox>();
    box.boxPart = &body.Transform();
    box.coverPart = &lid.Transform();
    box.gift = &gift.Transform();
    box.giftSprite = &sprite;
    box.amount = &amount;
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(body.GetComponent<engine::Image>());
    // Out of play once a box is chosen, the boxes keep their colours: the chosen one is the show.
    engine::Button::ColorBlock colors;
    colors.disabled = colors.normal;
    button.SetColors(colors);
    button.OnClick.AddListener(
        [select = engine::Bind(pop, &Ferlo::DayGiftPop::OnGiftSelect), index] { select(index); });
    return box;
}

}  // namespace

Ferlo::Popup& BuildDailyGiftPopup(GameObject& popups) {
    PopupFrame frame = BuildPopupFrame(popups, "DailyGiftPopup", PanelSize);
    auto& pop = frame.root->AddComponent<Ferlo::DayGiftPop>();
    ConfigurePopup(pop, frame);
    // The panel's own group, so fading it after the choice leaves it faded until the popup closes.
    frame.panel->AddComponent<engine::CanvasGroup>();

    PopupTitle(frame, "DAILY GIFT", 120);
    PopupBody(frame, "A gift waits in one of these boxes. Tap one to open it!", 190, 570);
    for (int index = 0; index < BoxCount; ++index) {
        pop.giftBoxs.emplace_back(&BuildBox(*frame.panel, index, pop));
    }
    GameObject& note = Kit::Placed(*frame.panel, "Note", Kit::BottomCentre, {0, 110}, {800, 70});
    Kit::Label(note, "A new gift every day", 40, Kit::SoftInk, false);

    GameObject& marker = Kit::Placed(*frame.root, "GiftMarker", Kit::Centre, MarkerPosition, BoxSize);
    marker.Transform().SetLocalScale({MarkerScale, MarkerScale, 1});
    pop.giftAnmtMarker = &marker.Transform();
    pop.giftAnmtCurve =
        engine::AnimationCurve{Keyframe{0, 0, 0, 0}, Keyframe{0.75f, 1.05f, 0, 0}, Keyframe{1, 1, 0, 0}};

    engine::Button& close = PopupCloseButton(frame);
    HideOnClick(close, pop, true);
    pop.closeButton = &close;
    return pop;
}

}  // namespace scene
