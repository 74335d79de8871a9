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
    object.AddComponent<Canvas>().SetSortingOrder(BannerSortingOrder);
    const Display& display = scene.GetDisplay();
    const float scale =
        Canvas::ComputeScaleFactor({float(display.Width()), float(display.Height())}, ReferenceResolution, 0);

    GameObject& strip = scene.CreateObject("Strip", &object);
    const float edge = position == Position::Bottom ? 0.0f : 1.0f;
    auto& t = strip.Transform();
    t.SetAnchors({0, edge}, {1, edge});
    t.SetPivot({0.5f, edge});
    t.SetAnchoredPosition({0, 0});
    t.SetSizeDelta({0, size.heightPixels / scale});
    // The strip takes the taps that land on it, as a banner does.
    strip.AddComponent<Image>().SetColor(StripColor);

    GameObject& label = scene.CreateObject("Label", &strip);
    label.Transform().Stretch();
    auto& text = label.AddComponent<Text>();
    text.SetText("Advertisement");
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Ink);
    text.SetRaycastTarget(false);

    object.SetActive(false);
    root = &object;
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed) {
        return;
    }
    std::weak_ptr<bool> view = alive;
    service.RequestAd(unitId, [this, view](std::optional<AdError> error) {
        if (view.expired()) {
            return;
        }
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
    if (object && !service.GetScene().IsShutDown()) {
        service.GetScene().Destroy(object);
    }
}

}  // namespace engine
