#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/StorageStatus.h"
#include "game/Manager/InfoBanner.h"

namespace scene {

// Tells the player, on the notice banner above every screen, when progress or settings cannot be saved: once
// when a file could not be read (nothing is saved this session) and once each time writing starts to fail.
// Given a banner that belongs to one screen, a problem found while another screen is current waits for it.
class StorageNotice : public engine::Component {
  public:
    static constexpr const char* ProgressUnreadable = "Progress cannot be saved";
    static constexpr const char* ProgressUnwritable = "Progress could not be saved";
    static constexpr const char* SettingsUnreadable = "Settings cannot be saved";
    static constexpr const char* SettingsUnwritable = "Settings could not be saved";

    engine::Handle<Ferlo::InfoBanner> banner;

  protected:
    void LateUpdate() override;

  private:
    static constexpr double NoticeSeconds = 1.5;

    static bool InSight(const Ferlo::InfoBanner& shown);

    engine::StorageStatus::Problem progress = engine::StorageStatus::Problem::None;
    engine::StorageStatus::Problem settings = engine::StorageStatus::Problem::None;
    double bannerFreeAt = 0;
};

}  // namespace scene
