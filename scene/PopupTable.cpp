/*
 * Ties each popup id to the function that builds the popup, and turns that table into a working
 * popup manager. BuildPopups runs the builders in row order under the popup layer, collects each
 * id with the address of its popup, and hands the list to a new PopsManager. Builders that need
 * more than the layer, such as links or the content folder, get it from the scene's services
 * inside their row.
 */
#include "scene/PopupTable.h"

#include <vector>

#include "engine/platform/Resources.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/RewardAdGrantedPopup.h"
#include "game/Utils/LinkSettings.h"
#include "scene/AdsScene.h"
#include "scene/DailyGiftPopupScene.h"
#include "scene/DictionaryPopupScene.h"
#include "scene/LevelCompleteScene.h"
#include "scene/PopupScene.h"
#include "scene/SettingsPopupScene.h"
#include "scene/UnlockThemePopupScene.h"
#include "scene/WordListPopupScene.h"

namespace scene {

namespace {

using Ferlo::PopupIds;

const Ferlo::LinkSettings& Links(engine::GameObject& popups) {
    return popups.GetScene().Service<Ferlo::LinkSettings>();
}

// Each entry must be a plain function pointer returning Ferlo::Popup&. A builder that returns a
// derived type, such as LevelFinishPop&, does not convert to that, so it is wrapped in a lambda;
// the lambdas can convert because they capture nothing.
constexpr PopupRow Rows[] = {
    {PopupIds::LevelComplete,
     [](engine::GameObject& p) -> Ferlo::Popup& { return BuildLevelCompletePopup(p); }},
    {PopupIds::RateUs,
     [](engine::GameObject& p) -> Ferlo::Popup& { return BuildRateUsPopup(p, Links(p).rate); }},
    {PopupIds::NotEnoughCoins, BuildNotEnoughCoinsPopup},
    {PopupIds::RewardAdGranted,
     [](engine::GameObject& p) -> Ferlo::Popup& { return BuildRewardAdGrantedPopup(p); }},
    {PopupIds::ExtraWords, BuildExtraWordsPopup},
    {PopupIds::FoundWords, BuildFoundWordsPopup},
    {PopupIds::DailyGift, BuildDailyGiftPopup},
    {PopupIds::Settings,
     [](engine::GameObject& p) -> Ferlo::Popup& {
         // The Resources service may be absent, which is why it is looked up as a pointer; the
         // privacy page is then sought under the relative folder "content".
         const auto* content = p.GetScene().FindService<engine::Resources>();
         return BuildSettingsPopup(
             p, Links(p).privacyPolicy,
             (content ? content->Root() : "content") / Ferlo::LinkSettings::PrivacyPage);
     }},
    {PopupIds::Dictionary, [](engine::GameObject& p) -> Ferlo::Popup& { return BuildDictionaryPopup(p); }},
    {PopupIds::UnlockTheme, BuildUnlockThemePopup},
};

}  // namespace

std::span<const PopupRow> PopupRows() {
    // The span points into a constant array that lasts as long as the program, so callers may keep
    // it.
    return Rows;
}

Ferlo::PopsManager& BuildPopups(engine::GameObject& popups, engine::GameObject& managers,
                                std::span<const PopupRow> rows) {
    std::vector<Ferlo::PopInfo> infos;
    for (const PopupRow& row : rows) {
        // Only the address is stored: the popup itself is a component in the scene, and the
        // manager's entry is good for as long as that component exists.
        infos.push_back({row.id, &row.build(popups)});
    }
    auto& pops = managers.AddComponent<Ferlo::PopsManager>();
    pops.popInfos = std::move(infos);
    return pops;
}

}  // namespace scene
