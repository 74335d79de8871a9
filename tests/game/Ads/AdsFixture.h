#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/testing/Harness.h"
#include "game/Admob/AdmobManager.h"
#include "game/UI/RewardButton.h"
#include "game/Utils/LoadedScene.h"
#include "scene/AdsScene.h"

namespace ads_test {

using Ferlo::AdmobManager;

// The ads manager and the rewarded-ad button as the game builds them, without the rest of the game. The
// network is set before the first frame, when the manager starts.
class AdsFixture : public testing::Test {
  protected:
    static constexpr float LoadSeconds = 0.5f;

    AdsFixture() {
        engine::Log::SetEchoToStderr(false);
        network.loadSeconds = LoadSeconds;
    }
    ~AdsFixture() override { engine::Log::SetEchoToStderr(true); }

    void Start(bool withButton = true) {
        h.GetScene().Service<engine::AdService>().SetSettings(network);
        {
            engine::Scene::LoadBatch batch(h.GetScene());
            engine::GameObject& canvas = h.CreateCanvas();
            button = withButton ? &scene::BuildRewardButton(canvas) : nullptr;
            ads = &scene::BuildAds(h.GetScene().CreateObject("Managers"), button);
        }
        h.Step();
    }
    engine::AdSettings& Network() { return h.GetScene().Service<engine::AdService>().Settings(); }
    void WaitForLoad() { h.StepSeconds(LoadSeconds + 0.05f); }
    bool ButtonShown() const { return button->GetGameObject().ActiveSelf(); }
    engine::GameObject* Overlay() { return h.GetScene().FindObject("AdOverlay"); }
    void CloseAd() {
        h.Tap(h.Find("AdOverlay/Close"));
        h.Step();
    }

    // Info and error lines logged since the last call, in order.
    std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        for (const auto& m : h.Logs().Messages()) {
            lines.push_back((m.level == engine::LogLevel::Error ? "E " : "I ") + m.text);
        }
        h.Logs().Clear();
        return lines;
    }

    engine::Harness h;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    engine::AdSettings network;
    AdmobManager* ads = nullptr;
    Ferlo::RewardButton* button = nullptr;
};

}  // namespace ads_test
