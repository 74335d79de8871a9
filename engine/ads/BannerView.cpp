/*
 * Keeps a banner strip in the scene from construction on and shows it by switching its root object
 * on and off. Load answers set `loaded`, Show and Hide set `shown`, and Refresh applies the two
 * together. Destroy is final, also runs from the destructor, and cuts off load callbacks still on
 * their way.
 */
#include "engine/ads/BannerView.h"

#include <memory>

#include "engine/ads/AdService.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Above the game's canvases, below a full-screen ad.
constexpr int BannerSortingOrder = 29000;
constexpr Vector2 ReferenceResolution{1080, 1920};
constexpr engine::Color StripColor{0.12f, 0.14f, 0.2f, 1};
constexpr engine::Color Ink{0.86f, 0.89f, 0.95f, 1};

}  // namespace

BannerView::BannerView(AdService& service, std::string unitId, AdSize size, Position position)
    : service(service), unitId(std::move(unitId)), size(size) {
    Build(position);
}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::Build(Position position) {
    Scene& scene = service.GetScene();
    Scene::LoadBatch batch(scene);
    GameObject& object = scene.CreateObject("AdBanner");
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(BannerSortingOrder);
    canvas.SetReferenceResolution(ReferenceResolution);
    // Scaled as the game's canvases are, so its label is the size of the game's text in any window shape.
    canvas.SetScaleMode(Canvas::ScaleMode::ShrinkToFit);

    GameObject& band = scene.CreateObject("Strip", &object);
    const float edge = position == Position::Bottom ? 0.0f : 1.0f;
    auto& t = band.Transform();
    // Anchored across the full width of one edge, with the pivot on that same edge, so a taller
    // strip grows into the screen and not out of it.
    t.SetAnchors({0, edge}, {1, edge});
    t.SetPivot({0.5f, edge});
    t.SetAnchoredPosition({0, 0});
    // The strip takes the taps that land on it, as a banner does.
    band.AddComponent<Image>().SetColor(StripColor);
    strip = &band;
    root = &object;
    // Has to follow the two handle assignments: FitStrip returns without sizing anything while
    // either is empty.
    FitStrip();

    GameObject& label = scene.CreateObject("Label", &band);
    label.Transform().Stretch();
    auto& text = label.AddComponent<Text>();
    text.SetText("Advertisement");
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Ink);
    text.SetRaycastTarget(false);

    // Starts hidden. As `shown` begins true, the first load that fills makes the banner appear
    // without a call to Show.
    object.SetActive(false);
}

void BannerView::SetSize(AdSize value) {
    size = value;
    FitStrip();
}

void BannerView::FitStrip() {
    GameObject* band = strip.Get();
    Canvas* canvas = root.Get() ? root->GetComponent<Canvas>() : nullptr;
    if (!band || !canvas) {
        return;
    }
    // The canvas follows the display; the strip's height is in its units.
    canvas->Refresh();
    // A width of 0 adds nothing to the anchored span. The height goes from pixels to canvas units:
    // 150 pixels at a scale factor of 0.5 become 300 units.
    band->Transform().SetSizeDelta({0, size.heightPixels / canvas->ScaleFactor()});
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed) {
        return;
    }
    // The callback may arrive after the view is gone, so it checks this token before it touches
    // `this`. Destroy resets `alive`, which expires the token.
    std::weak_ptr<bool> view = alive;
    service.RequestAd(unitId, [this, view](std::optional<AdError> error) {
        if (view.expired()) {
            return;
        }
        // A failed reload keeps an ad that loaded earlier; `loaded` never goes back to false.
        loaded = loaded || !error;
        Refresh();
    });
}

void BannerView::Show() {
    shown = true;
    Refresh();
}

void BannerView::Hide() {
    shown = false;
    Refresh();
}

bool BannerView::IsVisible() const {
    return !destroyed && loaded && shown;
}

void BannerView::Refresh() {
    if (GameObject* object = root.Get()) {
        object->SetActive(IsVisible());
    }
}

void BannerView::Destroy() {
    if (destroyed) {
        return;
    }
    destroyed = true;
    alive.reset();
    GameObject* object = root.Get();
    // Once the scene has shut down, the object is left to it.
    if (object && !service.GetScene().IsShutDown()) {
        service.GetScene().Destroy(object);
    }
}

}  // namespace engine
