#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/testing/Harness.h"
#include "game/Save/SaveDataManager.h"
#include "game/Sound/SoundsManager.h"
#include "game/Utils/LoadedScene.h"

namespace sound_test {

using Ferlo::SoundsManager;
using EffectType = SoundsManager::EffectType;

// A silent clip of `seconds` at 1 kHz.
inline engine::AudioClipPtr Clip(float seconds) {
    return std::make_shared<engine::AudioClip>("clip", 1000, 1,
                                               std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0));
}

// A small table: two effects, a one-shot music sting and a music loop that starts by itself.
inline std::vector<SoundsManager::SoundData> SmallTable() {
    return {
        {"tap", Clip(0.1f), EffectType::SoundEffect, false, 0.5f},
        {"word-correct", Clip(0.3f), EffectType::SoundEffect, false, 1},
        {"sting", Clip(0.5f), EffectType::MusicEffect, false, 0.8f},
        {"music", Clip(2), EffectType::MusicEffect, true, 0.35f},
    };
}

// A save store and a sound manager, built as the game builds them, optionally over an existing save file.
class SoundFixture : public testing::Test {
  protected:
    SoundFixture() { engine::Log::SetEchoToStderr(false); }
    ~SoundFixture() override { engine::Log::SetEchoToStderr(true); }

    void WriteSaveFile(const std::string& text) const {
        std::ofstream(h.DataDirectory() / "save.json", std::ios::binary) << text;
    }
    std::string ReadSaveFile() const {
        std::ifstream in(h.DataDirectory() / "save.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    SoundsManager& Build(std::vector<SoundsManager::SoundData> table = SmallTable()) {
        engine::Scene::LoadBatch batch(h.GetScene());
        auto& managers = h.GetScene().CreateObject("Managers");
        store = &managers.AddComponent<Ferlo::SaveDataManager>();
        auto& sounds = h.GetScene().CreateObject("SoundsManager", &managers).AddComponent<SoundsManager>();
        sounds.soundDatas = std::move(table);
        return sounds;
    }

    // The names of the manager's sound objects that are not being destroyed.
    static std::vector<std::string> SoundObjects(const SoundsManager& sounds) {
        std::vector<std::string> names;
        for (const auto& child : sounds.GetGameObject().Children()) {
            if (!child->IsDestroyRequested()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    engine::Harness h;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    Ferlo::SaveDataManager* store = nullptr;
};

}  // namespace sound_test
