#pragma once

#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSize.h"
#include "engine/core/Object.h"

namespace engine {

class AdService;
class GameObject;

// A banner strip at an edge of the screen, drawn on its own root canvas above the game. It appears once an
// ad has loaded into it, unless hidden; a failed load leaves it empty (and invisible). Its height is known
// from its size before anything loads.
class BannerView {
  public:
    enum class Position { Top, Bottom };

    BannerView(AdService& service, std::string unitId, AdSize size, Position position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the banner for good; the view does nothing afterwards.
    void Destroy();

    // A new size for the strip, at once (the screen it spans changed).
    void SetSize(AdSize value);
    float GetHeightInPixels() const { return size.heightPixels; }
    float GetWidthInPixels() const { return size.widthPixels; }
    bool IsLoaded() const { return loaded; }
    // On screen: loaded, shown and not destroyed.
    bool IsVisible() const;
    const std::string& AdUnitId() const { return unitId; }

  private:
    void Build(Position position);
    void Refresh();
    void FitStrip();

    AdService& service;
    std::string unitId;
    AdSize size;
    Handle<GameObject> root;
    Handle<GameObject> strip;
    // Tells pending load callbacks whether the view still exists.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool loaded = false;
    bool shown = true;
    bool destroyed = false;
};

}  // namespace engine
