/*
 * Start schedules SetUp after SetUpDelay; it logs the object's name, writes the banner state into
 * the optional text and fits the rectangle to the safe area, using the banner state read at that
 * moment.
 */
#include "game/UI/GameBg.h"

#include <string>

#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Admob/AdmobManager.h"
#include "game/UI/AdjustRectForSafeArea.h"

namespace Ferlo {

void GameBg::Start() {
    Invoke(SetUpDelay, [this] { SetUp(); });
}

void GameBg::SetUp() {
    const engine::Display& display = GetScene().GetDisplay();
    const std::string& name = GetGameObject().Name();
    engine::Log::Info("游戏对象：  " + name);
    const AdmobManager* ads = AdmobManager::Instance();
    const AdmobManager::AdState banner = ads ? ads->bannerState : AdmobManager::AdState::None;
    if (engine::Text* line = text.Get()) {
        line->SetText(name + ", banner, ads Status:  " + AdmobManager::StateName(banner));
    }
    // Without a manager the state is None, so ads is dereferenced only when it exists.
    const float bannerHeight = banner == AdmobManager::AdState::Showing ? ads->GetBannerAdHeight() : 0;
    AdjustRectForSafeArea::FitToSafeArea(Transform(), display.SafeArea(), display.Height(), bannerHeight);
}

}  // namespace Ferlo
