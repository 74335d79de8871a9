/*
 * Assembles the rewarded-video pieces of the scene: a button with a coin badge, the ads manager,
 * and the popup that announces the coins. Each builder creates its objects under the parent it is
 * given, adds the game component, fills in that component's fields and returns a reference to it.
 * The button must exist before the manager if the two are to be linked, because BuildAds takes the
 * button's transform. The popup is wired only to its own children.
 */
#include "scene/AdsScene.h"

#include "engine/core/Bind.h"
#include "engine/core/Scene.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegibleScale.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Admob/AdmobManager.h"
#include "game/UI/RewardAdGrantedPopup.h"
#include "game/UI/RewardButton.h"
#include "scene/Palette.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"
#include "scene/SoundScene.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float RewardButtonSide = 140;
constexpr const char* VideoGlyph = "\xEF\x80\xBD";  // U+F03D, a film camera
constexpr Vector2 PanelSize{820, 860};
constexpr float CoinSide = 170;

// Overshoots a little before settling, so the panel pops open.
engine::AnimationCurve PopCurve() {
    // The middle key rises to 1.08 at 0.7 of the way and the last key ends at exactly 1, so the
    // panel comes to rest at its full size.
    return engine::AnimationCurve{engine::Keyframe{0, 0, 0, 4}, engine::Keyframe{0.7f, 1.08f, 0, 0},
                                  engine::Keyframe{1, 1, 0, 0}};
}

// The object serves only to reach the scene, whose shape service supplies the texture.
engine::TexturePtr Coin(GameObject& object, int side) {
    return object.GetScene().Service<engine::ShapeTextures>().Coin(side);
}

}  // namespace

// The icon button's own object becomes the root: the badge hangs below it, and the click sound and
// the returned RewardButton are attached to it.
Ferlo::RewardButton& BuildRewardButton(GameObject& parent) {
    engine::Scene::LoadBatch batch(parent.GetScene());
    engine::Button& button =
        SceneKit::IconButton(parent, "RewardButton", {0.5f, 0.5f}, {0, 0}, RewardButtonSide, VideoGlyph,
                             Palette::ButtonFace, Palette::Ink);
    GameObject& root = button.GetGameObject();
    GameObject& badge = SceneKit::Placed(root, "Badge", {0.5f, 0}, {0, 6}, {110, 52});
    SceneKit::Panel(badge, SceneKit::Gold, 26);
    engine::Text& amount =
        SceneKit::Label(SceneKit::Stretched(badge, "Amount"),
                        "+" + std::to_string(Ferlo::AdmobManager::RewardedCoins), 32, SceneKit::Ink, true);
    badge.AddComponent<engine::LegibleScale>().SetText(&amount);
    AddClickSound(root);
    auto& reward = root.AddComponent<Ferlo::RewardButton>();
    // The same constant feeds the badge text above, so the amount shown and the amount set here
    // stay equal.
    reward.rewardAmount = Ferlo::AdmobManager::RewardedCoins;
    return reward;
}

Ferlo::AdmobManager& BuildAds(GameObject& managers, Ferlo::RewardButton* rewardButton) {
    engine::Scene::LoadBatch batch(managers.GetScene());
    auto& ads =
        managers.GetScene().CreateObject("AdmobManager", &managers).AddComponent<Ferlo::AdmobManager>();
    // Without a button the manager's field keeps its default, so code that uses it has to allow
    // for that.
    if (rewardButton) {
        ads.rewardBtnTran = &rewardButton->Transform();
    }
    return ads;
}

Ferlo::RewardAdGrantedPopup& BuildRewardAdGrantedPopup(GameObject& popups) {
    engine::Scene::LoadBatch batch(popups.GetScene());
    GameObject& root = SceneKit::Stretched(popups, "RewardAdGrantedPopup");
    auto& popup = root.AddComponent<Ferlo::RewardAdGrantedPopup>();
    popup.canAndroidBackClosePopup = true;
    popup.animType = Ferlo::Popup::AnimType::Zoom;
    popup.animDuration = 0.3f;
    popup.animCurve = PopCurve();

    // The dimmed screen behind the panel takes every press while the popup shows.
    GameObject& backdrop = SceneKit::Stretched(root, "Backdrop");
    SceneKit::Picture(backdrop, nullptr, SceneKit::Backdrop).SetRaycastTarget(true);

    GameObject& panel = SceneKit::Placed(root, "Panel", {0.5f, 0.5f}, {0, 40}, PanelSize);
    SceneKit::Panel(panel, SceneKit::PanelFace, 56).SetRaycastTarget(true);
    // Only the panel is the animated container; the backdrop is its sibling, so it stays outside
    // the zoom.
    popup.animContainer = &panel.Transform();

    SceneKit::Label(SceneKit::Placed(panel, "Title", {0.5f, 1}, {0, -110}, {720, 100}), "Video reward", 64,
                    SceneKit::Ink, true);
    SceneKit::Label(SceneKit::Placed(panel, "Message", {0.5f, 1}, {0, -200}, {720, 70}),
                    "Thanks for watching! You earned", 40, SceneKit::SoftInk, false);

    GameObject& coin = SceneKit::Placed(panel, "Coin", {0.5f, 0.5f}, {-150, 10}, {CoinSide, CoinSide});
    SceneKit::Picture(coin, Coin(coin, int(CoinSide)), Color::White());
    // Where the coins start flying from when the popup closes: over the coin picture.
    GameObject& marker =
        SceneKit::Placed(panel, "CoinMarker", {0.5f, 0.5f}, {-150, 10}, {CoinSide, CoinSide});
    // An inactive object still has a transform, which is all the popup is given.
    marker.SetActive(false);
    popup.coinMarker = &marker.Transform();

    GameObject& amount = SceneKit::Placed(panel, "Amount", {0.5f, 0.5f}, {120, 10}, {300, 140});
    // Starts empty; the popup keeps this pointer so that the amount can be filled in later.
    popup.coinsRewardedText =
        &SceneKit::Label(amount, "", 96, SceneKit::Ink, true, engine::TextAnchor::MiddleLeft);

    engine::Button& claim = PopupActionButton(panel, "ClaimButton", 130, {480, 140}, "Claim", 56);
    AddClickSound(claim.GetGameObject());
    claim.OnClick.AddListener(engine::Bind(popup, &Ferlo::RewardAdGrantedPopup::OnClaimButtonClicked));

    // Deactivated last, once the children exist and the popup's references are set, so it starts
    // out closed.
    root.SetActive(false);
    return popup;
}

}  // namespace scene
