/*
 * Gives the theme tests a scene of their own with a save store and the game's theme manager on one
 * object. A test writes save.json first if it wants one, then calls Build, which also sets store
 * for saving later. The static BuildIn does the same in another harness, so one test can play
 * several runs in turn.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/Harness.h"
#include "game/Save/SaveDataManager.h"
#include "game/Theme/ThemeManager.h"
#include "game/Utils/LoadedScene.h"
#include "scene/ThemeScene.h"

namespace theme_test {

using Bramwick::ThemeManager;

// The save store and the game's theme manager, optionally over an existing save file.
class ThemeFixture : public testing::Test {
  protected:
    // The echo setting is shared by the whole process, so the destructor turns it back on for
    // later tests.
    ThemeFixture() { engine::Log::SetEchoToStderr(false); }
    ~ThemeFixture() override { engine::Log::SetEchoToStderr(true); }

    void WriteSaveFile(const std::string& text) const {
        std::ofstream(h.DataDirectory() / "save.json", std::ios::binary) << text;
    }
    std::string ReadSaveFile() const { return ReadSaveFile(h); }

    ThemeManager& Build() {
        Built built = BuildIn(h);
        store = built.store;
        return *built.themes;
    }

    // Both components belong to the harness's scene, so the pointers are valid no longer than that
    // harness.
    struct Built {
        Ferlo::SaveDataManager* store;
        ThemeManager* themes;
    };
    // In a harness of a test's own (whose scene must be the loaded one), over the save file it holds.
    static Built BuildIn(engine::Harness& harness, const std::string& saveFile = {}) {
        // An empty text leaves the file on disk alone, which is how Build picks up what
        // WriteSaveFile wrote.
        if (!saveFile.empty()) {
            std::ofstream(harness.DataDirectory() / "save.json", std::ios::binary) << saveFile;
        }
        engine::Scene::LoadBatch batch(harness.GetScene());
        engine::GameObject& managers = harness.GetScene().CreateObject("Managers");
        // The store goes on before the theme manager, and both are added inside one load batch.
        auto& saves = managers.AddComponent<Ferlo::SaveDataManager>();
        return {&saves, &scene::BuildThemes(managers)};
    }
    static std::string ReadSaveFile(const engine::Harness& harness) {
        std::ifstream in(harness.DataDirectory() / "save.json", std::ios::binary);
        std::ostringstream text;
        // A file that does not exist gives an empty string, not an error.
        text << in.rdbuf();
        return text.str();
    }

    static int IndexOf(const ThemeManager& themes, const std::string& name) {
        for (size_t i = 0; i < themes.Themes().size(); ++i) {
            if (themes.Themes()[i].name == name) {
                return static_cast<int>(i);
            }
        }
        // Records the failure without ending the test, so the caller still receives -1.
        ADD_FAILURE() << "no theme " << name;
        return -1;
    }

    engine::Harness h;
    // Declared after the harness because it needs its scene, and therefore released before it.
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    Ferlo::SaveDataManager* store = nullptr;
};

}  // namespace theme_test
