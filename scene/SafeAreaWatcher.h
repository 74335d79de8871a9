#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Ferlo {
class AdjustRectForSafeArea;
}

namespace scene {

// Refits the screens (and any other safe-area rectangles it is given) whenever what they fit around
// changes: the display's size, its safe area, or the banner ad appearing, going or changing height. The
// rectangles fit themselves once when they start; the banner loads later and windows are resized.
class SafeAreaWatcher : public engine::Component {
  public:
    std::vector<engine::Handle<Ferlo::AdjustRectForSafeArea>> others;

  protected:
    void LateUpdate() override;

  private:
    struct Surroundings {
        int width = 0;
        int height = 0;
        engine::Rect safeArea;
        float bannerHeight = 0;  // 0 while no banner shows
        bool operator==(const Surroundings&) const = default;
    };

    Surroundings Current() const;

    std::optional<Surroundings> fitted;
};

}  // namespace scene
