#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/testing/Harness.h"
#include "game/Manager/GamePlayController.h"
#include "game/Utils/LoadedScene.h"

// A controller built from a catalogue configuration, with resources in an empty temporary folder (so any
// attempt to read a level file shows up as a logged error).
class CatalogueFixture : public testing::Test {
  protected:
    struct Chapter {
        std::string title;
        int files;
    };
    struct Pack {
        std::string title;
        std::vector<Chapter> chapters;
    };

    CatalogueFixture() {
        engine::Log::SetEchoToStderr(false);
        std::ofstream(resourceRoot / "words.txt") << "won\n";
        h.GetScene().SetService(std::make_unique<engine::Resources>(resourceRoot.Path()));
    }
    ~CatalogueFixture() override { engine::Log::SetEchoToStderr(true); }

    Ferlo::GamePlayController& Build(const std::vector<Pack>& packs) {
        engine::Scene::LoadBatch batch(h.GetScene());
        auto& controller =
            h.GetScene().CreateObject("GamePlayController").AddComponent<Ferlo::GamePlayController>();
        for (const Pack& p : packs) {
            Ferlo::PackData& pack = controller.packInfos.emplace_back();
            pack.packTitle = p.title;
            for (const Chapter& c : p.chapters) {
                Ferlo::CategoryData& category = pack.categoryDatas.emplace_back();
                category.displayTitle = c.title;
                category.levelFilesNum = c.files;
            }
        }
        return controller;
    }

    // Pack A with chapters of 3 and 2 levels, pack B with one chapter of 4.
    Ferlo::GamePlayController& BuildExample() {
        return Build({{"A", {{"A1", 3}, {"A2", 2}}}, {"B", {{"B1", 4}}}});
    }

    bool AnyLevelFileRead() { return h.Logs().Contains("[LevelInfo]"); }

    engine::TempDirectory resourceRoot{"lw-catalogue"};
    engine::Harness h;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
};
