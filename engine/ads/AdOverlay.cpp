/*
 * Builds a full-screen ad out of scene objects and runs it frame by frame. Open assembles
 * backdrop, panel, texts and close button under one root object and returns the component; the
 * caller sets the callbacks afterwards, so each is tested before it is called. Update adds up real
 * time, reports the reward and may close the overlay by itself. Close and Dismiss share one
 * teardown, and the `closed` flag it sets turns later taps, closes and updates into no-ops.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Above every canvas the game makes.
constexpr int OverlaySortingOrder = 30000;
constexpr engine::Color Backdrop{0.03f, 0.04f, 0.08f, 0.94f};
constexpr engine::Color PanelColor{0.16f, 0.19f, 0.28f, 1};
constexpr engine::Color Ink{1, 1, 1, 1};
constexpr engine::Color Muted{0.78f, 0.82f, 0.9f, 1};
constexpr engine::Color CloseColor{1, 1, 1, 0.9f};
constexpr engine::Color CloseInk{0.1f, 0.12f, 0.18f, 1};
constexpr float CloseSide = 132;
constexpr const char* CloseGlyph = "\xEF\x80\x8D";  // U+F00D, a cross in the icon font

// Both anchors sit on one point, so `size` is the child's full size and `position` its offset from
// that point, with y pointing up. The close button, anchored at {1, 1} with {-120, -160}, lands
// 120 units left of and 160 below the top right corner.
GameObject& Placed(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& child = parent.GetScene().CreateObject(name, &parent);
    auto& t = child.Transform();
    t.SetAnchors(anchor, anchor);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    return child;
}

// Labels are no raycast targets, so a tap on the words goes to the button they lie on.
Text& Label(GameObject& object, std::string text, int size, engine::Color color, bool bold) {
    auto& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

AdOverlay& AdOverlay::Open(Scene& scene, const Options& options) {
    Scene::LoadBatch batch(scene);
    GameObject& root = scene.CreateObject("AdOverlay");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(OverlaySortingOrder);
    // Whatever the window's shape, the close button stays on it.
    canvas.SetScaleMode(Canvas::ScaleMode::ShrinkToFit);
    auto& overlay = root.AddComponent<AdOverlay>();
    // Copied, because Update and ShowStatus read the options long after Open has returned.
    overlay.options = options;
    auto& shapes = scene.Service<ShapeTextures>();

    GameObject& backdrop = scene.CreateObject("Backdrop", &root);
    backdrop.Transform().Stretch();
    backdrop.AddComponent<Image>().SetColor(Backdrop);

    GameObject& panel = Placed(root, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1240});
    auto& panelImage = panel.AddComponent<Image>();
    panelImage.SetSprite(shapes.RoundedPanel(48));
    panelImage.SetType(Image::Type::Sliced);
    panelImage.SetColor(PanelColor);
    // The listeners hold a handle and test it, so a tap that arrives once the overlay is gone does
    // nothing.
    Handle<AdOverlay> self(overlay);
    panel.AddComponent<Button>().OnClick.AddListener([self] {
        if (self) {
            self->Click();
        }
    });
    Label(Placed(panel, "Title", {0.5f, 1}, {0, -220}, {800, 120}), "Advertisement", 72, Ink, true);
    Label(Placed(panel, "Format", {0.5f, 1}, {0, -330}, {800, 80}), options.format, 48, Muted, false);
    // What the player is asked to do, in their words (the ad unit behind it means nothing to them).
    Label(Placed(panel, "Note", {0.5f, 0}, {0, 120}, {800, 60}),
          options.rewardSeconds > 0 ? "Watch to the end to earn your reward" : "A short break between levels",
          32, Muted, false);
    overlay.status = &Label(Placed(panel, "Status", {0.5f, 0.5f}, {0, -40}, {800, 100}), "", 52, Ink, true);

    GameObject& close = Placed(root, "Close", {1, 1}, {-120, -160}, {CloseSide, CloseSide});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.SetTexture(shapes.Disc(int(CloseSide)));
    closeImage.SetColor(CloseColor);
    close.AddComponent<Button>().OnClick.AddListener([self] {
        if (self) {
            self->Close();
        }
    });
    Text& cross = Label(scene.CreateObject("Icon", &close), CloseGlyph, 64, CloseInk, false);
    cross.Transform().Stretch();
    cross.SetFont(scene.Service<FontLibrary>().Get("FontAwesome"));

    // Needs `options` and `status` set above; it fills the empty status text before the first
    // Update.
    overlay.ShowStatus();
    return overlay;
}

void AdOverlay::Update() {
    if (closed) {
        return;
    }
    secondsOpen += GetTime().UnscaledDeltaTime();
    if (options.rewardSeconds > 0 && !earned && secondsOpen >= options.rewardSeconds) {
        // Set before the callback, so the reward is reported once however long the ad stays open.
        // This step also precedes the automatic close: with both times at 5 seconds, onEarned
        // still runs before onClose.
        earned = true;
        if (onEarned) {
            onEarned();
        }
    }
    ShowStatus();
    if (options.autoCloseSeconds > 0 && secondsOpen >= options.autoCloseSeconds) {
        Close();
    }
}

void AdOverlay::ShowStatus() {
    if (!status) {
        return;
    }
    std::string text;
    // Tested first, because `earned` stays false for an ad without a reward.
    if (options.rewardSeconds <= 0) {
        text = "Tap the cross to continue";
    } else if (earned) {
        text = "Reward earned";
    } else {
        // Rounded up, so the countdown starts at the full number and does not reach 0 early: with
        // a reward at 5 s, 0.2 s open shows 5 and 4.9 s shows 1. At 5 s Update has already set
        // `earned`, so the other text appears.
        const int left = static_cast<int>(std::ceil(options.rewardSeconds - secondsOpen));
        text = "Reward in " + std::to_string(left) + " s";
    }
    // Runs every frame, but the text changes only about once a second during the countdown.
    if (status->GetText() != text) {
        status->SetText(std::move(text));
    }
}

void AdOverlay::Click() {
    if (!closed && onClicked) {
        onClicked();
    }
}

void AdOverlay::Close() {
    if (closed) {
        return;
    }
    // Dismiss sets `closed` before onClose runs, so a handler that calls Close again is not told
    // twice.
    Dismiss();
    if (onClose) {
        onClose();
    }
}

void AdOverlay::Dismiss() {
    if (closed) {
        return;
    }
    closed = true;
    // This is the root object made by Open, so the backdrop, panel and close button go with it.
    GetScene().Destroy(&GetGameObject());
}

}  // namespace engine
