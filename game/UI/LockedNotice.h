#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/PointerEvents.h"

namespace Ferlo {

// Sits on what covers a locked list item and answers a tap on it with the reason, on the notice banner, so a
// player who cannot tell locked from open by colour still learns what the lock means. The notice stands
// beside the item, which stays in view.
class LockedNotice : public engine::Component, public engine::IPointerClickHandler {
  public:
    std::string reason;

    // "Level 12 opens when you finish level 11".
    static std::string ForLevel(int levelNumber);
    // "This chapter opens when you finish level 40".
    static std::string ForChapter(int firstLevelNumber);

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Ferlo
