#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/Theme/ThemeBehaviour.h"

namespace Bramwick {

// Shows a picture item of the theme in the image on its own object. With a mask image (an overlay of the
// same size, transparent at rest) a new picture cross-fades in over the old one, and the theme manager
// reads as busy (`bgAniming`) until it has.
class ThemeImageBehaviour : public ThemeBehaviour {
  public:
    static constexpr float CrossFadeDuration = 0.3f;

    // Found on the object when it wakes.
    engine::Handle<engine::Image> image;
    // Configured (optional).
    engine::Handle<engine::Image> maskImg;

    ThemeManager::Type ItemType() const override { return ThemeManager::Type::Image; }
    using ThemeBehaviour::SetTheme;
    void SetTheme(const ThemeItem& item) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void CrossFadeTo(const engine::Sprite& picture);
    void EndCrossFade(const engine::Sprite& picture);
    static void SetBusy(bool busy);

    engine::TweenHandle crossFade;
    bool fading = false;
    // The picture applied before the first frame is shown at once: there is nothing on screen yet to fade
    // from.
    bool applied = false;
};

}  // namespace Bramwick
