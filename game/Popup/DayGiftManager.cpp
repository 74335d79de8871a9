/*
 * Decides at start-up whether to open the daily gift popup, and draws the gift itself on request.
 * Awake settles lastGiftTimestamp from the save data, and Start then compares it with the current
 * UTC time. Opening the popup does not mark the day; SelectGift does that when it draws.
 */
#include "game/Popup/DayGiftManager.h"

#include "engine/core/Log.h"
#include "engine/fx/Random.h"
#include "engine/platform/Preferences.h"
#include "game/Popup/GiftDay.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveNode.h"
#include "game/Utils/PreferenceKeys.h"
#include "game/Utils/UtcClock.h"

namespace Ferlo {

namespace {

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

}  // namespace

void DayGiftManager::Awake() {
    SingleComponent::Awake();
    SaveDataManager* store = SaveDataManager::Instance();
    if (store) {
        store->Regist(*this);
    }
    // Null stands for both a missing store and a missing section. This path returns before
    // SaveFlag is touched, so a later start that finds a section can still take the branch below.
    const nlohmann::json* section = store ? store->LoadSavedData(*this) : nullptr;
    if (!section) {
        MarkTimeStamp();
        return;
    }
    lastGiftTimestamp = SaveNode::Text(*section, "timestamp");
    if (GiftDay::IsAfterToday(lastGiftTimestamp, Now())) {
        // Written while the clock was set forward; kept, it would hold the gift back until that day.
        engine::Log::Warning("[DayGiftManager] The last gift's date " + lastGiftTimestamp +
                             " is after today; it counts as unknown");
        lastGiftTimestamp.clear();
        store->NoteRepaired("a daily gift date after today");
    }
    // SaveFlag is kept in the preferences, apart from the save data. While it reads 0, the loaded
    // date is overwritten with today.
    engine::Preferences& preferences = GetScene().Service<engine::Preferences>();
    if (preferences.GetInt(PreferenceKeys::SaveFlag) == 0) {
        MarkTimeStamp();
        preferences.SetInt(PreferenceKeys::SaveFlag, 1);
    }
}

void DayGiftManager::Start() {
    if (!CheckUpTimeStamp() && !Debug_ShowPopup()) {
        return;
    }
    if (giftInfo.empty()) {
        engine::Log::Error("[DayGiftManager] A gift is due but there are no gifts to give");
        return;
    }
    if (PopsManager* pops = PopsManager::Instance()) {
        pops->ShowPop(PopupIds::DailyGift);
    }
}

double DayGiftManager::Now() const {
    return GetScene().Service<UtcClock>().NowMilliseconds();
}

bool DayGiftManager::Debug_ShowPopup() const {
    return IsDevelopmentBuild && showIfDebug;
}

bool DayGiftManager::CheckUpTimeStamp() const {
    return GiftDay::IsDue(lastGiftTimestamp, Now());
}

void DayGiftManager::MarkTimeStamp() {
    lastGiftTimestamp = GiftDay::Format(Now());
}

const GiftData* DayGiftManager::SelectGift() {
    if (giftInfo.empty()) {
        engine::Log::Error("[DayGiftManager] There are no gifts to draw from");
        return nullptr;
    }
    // The index is used unchecked, so Range must leave out its upper bound: with three gifts, only
    // 0 to 2 are valid.
    const int index = GetScene().Service<engine::Random>().Range(0, int(giftInfo.size()));
    MarkTimeStamp();
    // Points into giftInfo, so changing that list can leave the caller's pointer dangling.
    return &giftInfo[size_t(index)];
}

}  // namespace Ferlo
