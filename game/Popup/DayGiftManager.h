#pragma once

#include <string>
#include <vector>

#include "game/Popup/GiftData.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveSections.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The daily gift: once per UTC day the game offers a gift when it starts. Remembers the day of the last gift
// in the save file and draws each gift at random from the configured list. A new player's first two starts
// offer nothing (the first records today, the second records today again and marks the installation).
class DayGiftManager : public SingleComponent<DayGiftManager>, public ISaveAble {
  public:
    // Configured.
    // In a development build, offer the gift at every start.
    bool showIfDebug = false;
    // What a gift can be; at least one.
    std::vector<GiftData> giftInfo;

    // State: the UTC date of the last gift, "yyyyMMdd".
    std::string lastGiftTimestamp;

    std::string SaveID() const override { return SaveSections::DailyGiftManager; }
    SaveValue::Dictionary SaveData() override { return {{"timestamp", lastGiftTimestamp}}; }

    bool Debug_ShowPopup() const;
    // Whether a gift is due today.
    bool CheckUpTimeStamp() const;
    // Today becomes the day of the last gift.
    void MarkTimeStamp();
    // Draws a gift and marks today; null (logged) when the list is empty.
    const GiftData* SelectGift();

  protected:
    void Awake() override;
    void Start() override;

  private:
    double Now() const;
};

}  // namespace Ferlo
