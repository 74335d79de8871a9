#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// The text strip above the wheel: guide lines that stay, and short notices that shrink away on their own.
// It sits on the banner's own object and grows and shrinks it vertically.
class InfoBanner : public UIBaseBehaviour {
  public:
    // Configured.
    engine::Handle<engine::Text> info;

    // Shows the text for 0.8 s, then shrinks and hides the banner, in its own place.
    void ShowBannerInfo(const std::string& text);
    // The same, just below `item` (a list row the notice speaks of), or just above it where below there is
    // no room, so the item itself stays in view.
    void ShowBannerInfoBeside(const std::string& text, const engine::RectTransform& item);
    // Grows the banner with the text after `delay` seconds; it stays until hidden.
    void ShowInfoBannerLongTime(const std::string& text, float delay);
    // Shrinks the current line away and grows the next one.
    void ShowNextSwipeGuide(const std::string& text);
    // Shrinks the banner to nothing after a short pause; it stays active at height 0.
    void HideInfoBanner();

  private:
    // Back to where the scene put it, the first time: before it is moved beside anything.
    void RestoreHome();

    bool homeKnown = false;
    engine::Vector2 home;
};

}  // namespace Ferlo
