/*
 * Builds the complete game from the directory in LW_CONTENT_DIR, or from "content" when that is
 * unset, runs one frame and keeps pointers to the managers the ad tests use. The balance is read
 * from the controller, while Counter reads the text on screen, which may lag behind it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Admob/AdmobManager.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "scene/AdsScene.h"
#include "scene/GameScene.h"

namespace ads_test {

// The whole game as the app builds it, with the shipped content, on its home screen.
class GameAdsFixture : public testing::Test {
  protected:
    GameAdsFixture() {
        engine::Log::SetEchoToStderr(false);
        const char* content = std::getenv("LW_CONTENT_DIR");
        game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
        h.Step();
        controller = Ferlo::GamePlayController::Instance();
        coins = Ferlo::CoinManager::Instance();
        pops = Ferlo::PopsManager::Instance();
        ads = Ferlo::AdmobManager::Instance();
    }
    ~GameAdsFixture() override {
        // Shut down while `game` still exists: members are destroyed in reverse order, so the
        // harness and its scene would otherwise outlive it.
        h.GetScene().Shutdown();
        engine::Log::SetEchoToStderr(true);
    }

    std::string Counter() const { return coins->coinsAmount->GetText(); }
    // The last active popup counts as the top one; null when there are none.
    Ferlo::Popup* TopPopup() const {
        return pops->activePopups.empty() ? nullptr : pops->activePopups.back().Get();
    }
    Ferlo::Popup* GrantedPopup() const { return pops->GetPopById(Ferlo::PopupIds::RewardAdGranted); }
    // The path must exist under the popup, as the result is dereferenced unchecked.
    engine::GameObject& GrantedPart(const char* path) const {
        return *GrantedPopup()->GetGameObject().Find(path);
    }
    std::string GrantedText() const {
        return GrantedPart("Panel/Amount").GetComponent<engine::Text>()->GetText();
    }
    // The counter's values, frame by frame, until it has rested for a second.
    std::vector<std::string> CounterUntilSettled() {
        // Just changes are added, so a value that rests for many frames appears once, and the
        // starting value is there even if nothing moves.
        std::vector<std::string> values{Counter()};
        for (int quiet = 0; quiet < 60;) {
            h.Step();
            if (Counter() != values.back()) {
                values.push_back(Counter());
                // A change starts the wait of 60 quiet frames over.
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        return values;
    }

    engine::Harness h;
    std::unique_ptr<scene::GameScene> game;
    Ferlo::GamePlayController* controller = nullptr;
    Ferlo::CoinManager* coins = nullptr;
    Ferlo::PopsManager* pops = nullptr;
    Ferlo::AdmobManager* ads = nullptr;
};

}  // namespace ads_test
