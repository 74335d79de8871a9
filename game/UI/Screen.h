#pragma once

#include <string>

#include "game/UI/AdjustRectForSafeArea.h"
#include "game/UI/TransitionInfo.h"

namespace Ferlo {

// A full-screen view. It stays active all the time; hidden, it is transparent and lets every press through.
class Screen : public AdjustRectForSafeArea {
  public:
    std::string screenId;
    TransitionInfo showTransit;
    TransitionInfo hideTransit;

    const std::string& Id() const { return screenId; }

    virtual void Init() {}
    virtual void ShowScreen(bool back, bool immediate);
    virtual void HideScreen(bool back, bool immediate);
    void SetScreenVisibility(bool isVisible);

  private:
    void Transition(TransitionInfo& transit, bool show, bool back, bool immediate);
    void StartFade(const TransitionInfo& transit, bool show, float duration);
    void StartSwipe(const TransitionInfo& transit, bool show, bool back, float duration);
    // Shared by both kinds: easing, first frame at once, and hiding at the end of a hide.
    void Prepare(UIAnimation& animation, const TransitionInfo& transit, bool show);
};

}  // namespace Ferlo
