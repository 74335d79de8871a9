#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/Harness.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveDataManager.h"
#include "game/Utils/LoadedScene.h"

using Ferlo::SaveDataManager;
using Ferlo::SaveValue;

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A saveable component as the managers are: registers while it is created and reads its section back.
class Saveable : public engine::Component, public Ferlo::ISaveAble {
  public:
    std::string id = "saveable";
    SaveValue::Dictionary section;
    const nlohmann::json* restored = nullptr;
    int saves = 0;

    std::string SaveID() const override { return id; }
    SaveValue::Dictionary SaveData() override {
        ++saves;
        return section;
    }

  protected:
    void Awake() override {
        if (SaveDataManager* store = SaveDataManager::Instance()) {
            store->Regist(*this);
            restored = store->LoadSavedData(*this);
        }
    }
};

class SaveDataManagerTest : public testing::Test {
  protected:
    SaveDataManagerTest() { engine::Log::SetEchoToStderr(false); }
    ~SaveDataManagerTest() override { engine::Log::SetEchoToStderr(true); }

    SaveDataManager& AddStore() {
        return h.GetScene().CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
    }
    Saveable& AddSaveable(std::string id, SaveValue::Dictionary section) {
        engine::Scene::LoadBatch batch(h.GetScene());
        auto& s = h.GetScene().CreateObject(id).AddComponent<Saveable>();
        s.id = std::move(id);
        s.section = std::move(section);
        return s;
    }
    std::filesystem::path SavePath() const { return h.DataDirectory() / "save.json"; }

    engine::Harness h;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
};

TEST_F(SaveDataManagerTest, FileIsInTheDataDirectoryUnlessConfiguredElsewhere) {
    SaveDataManager& store = AddStore();
    EXPECT_EQ(store.SaveFilePath(), SavePath().string());
    engine::TempDirectory other("lw-save-other");
    SaveDataManager& configured = h.GetScene().CreateObject("Other").AddComponent<SaveDataManager>();
    configured.dataDirectory = other.Path();
    EXPECT_EQ(configured.SaveFilePath(), (other / "save.json").string());
}

TEST_F(SaveDataManagerTest, WithNothingRegisteredTheFileIsAnEmptyObject) {
    AddStore().SaveData();
    EXPECT_EQ(Slurp(SavePath()), "{}");
}

TEST_F(SaveDataManagerTest, SectionsInRegistrationOrderAndSavingTwiceIsByteIdentical) {
    SaveDataManager& store = AddStore();
    AddSaveable("theme_manager", {{"active_theme_index", 0}, {"unlocked", SaveValue::List{true, false}}});
    AddSaveable("daily_gift_manager", {{"next", "1700000000"}});
    AddSaveable("sound_manager", {{"is_music_on", true}, {"is_sound_effects_on", false}});
    store.SaveData();
    std::string first = Slurp(SavePath());
    EXPECT_EQ(first, R"({"theme_manager":{"active_theme_index":0,"unlocked":[true,false]},)"
                     R"("daily_gift_manager":{"next":"1700000000"},)"
                     R"("sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
    store.SaveData();
    EXPECT_EQ(Slurp(SavePath()), first);
}

TEST_F(SaveDataManagerTest, ComponentsGetTheirSectionsBackNextRun) {
    { std::ofstream(SavePath()) << R"({"sound_manager":{"is_music_on":false},"other":{}})"; }
    AddStore();
    Saveable& sound = AddSaveable("sound_manager", {});
    Saveable& fresh = AddSaveable("theme_manager", {});
    ASSERT_NE(sound.restored, nullptr);
    EXPECT_EQ((*sound.restored)["is_music_on"], false);
    EXPECT_EQ(fresh.restored, nullptr);
}

// A file written by a newer or an older game: its sections that no component of this one claims survive every
// write as they were read (numbers, nulls, nesting and all), whether or not a component asked for its own
// section before the write; the claimed sections are replaced.
TEST_F(SaveDataManagerTest, SectionsNoComponentClaimsAreWrittenBackAsTheyWereRead) {
    const nlohmann::json original = nlohmann::json::parse(
        R"({"sound_manager":{"is_music_on":false},"future_feature":{"ratio":2.5,"list":[1,null,"\u00e9"],)"
        R"("deep":{"b":{},"a":[]}},"daily_gift_manager":{"timestamp":"20240131"},"big":4294967296})");
    for (bool soundAsks : {true, false}) {
        SCOPED_TRACE(soundAsks ? "after a section request" : "with no request before the write");
        engine::Harness run;
        Ferlo::LoadedScene::Scope scope(run.GetScene());
        const auto path = run.DataDirectory() / "save.json";
        { std::ofstream(path) << original.dump(); }
        auto& store = run.GetScene().CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
        if (soundAsks) {
            engine::Scene::LoadBatch batch(run.GetScene());
            auto& sound = run.GetScene().CreateObject("Sound").AddComponent<Saveable>();
            sound.id = "sound_manager";
            sound.section = {{"is_music_on", true}};
        }
        store.SaveData();
        const std::string first = Slurp(path);
        const nlohmann::json written = nlohmann::json::parse(first, nullptr, false);
        ASSERT_TRUE(written.is_object()) << first;
        nlohmann::json expected = original;
        if (soundAsks) {
            expected["sound_manager"]["is_music_on"] = true;
            EXPECT_EQ(first.rfind(R"({"sound_manager":{"is_music_on":true},)", 0), 0u) << first;
        }
        EXPECT_EQ(written, expected);
        store.SaveData();
        EXPECT_EQ(Slurp(path), first) << "a second write changes nothing";
    }
}

TEST_F(SaveDataManagerTest, ComponentCreatedBeforeTheStoreFindsItBySearch) {
    SaveDataManager* store = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());  // wakes in creation order once the tree is built
        h.GetScene().CreateObject("First").AddComponent<Saveable>();
        store = &AddStore();
    }
    EXPECT_EQ(store->Saveables().size(), 1u);
    EXPECT_EQ(SaveDataManager::Instance(), store);
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Warning, "[SingletonComponent]"));
}

TEST_F(SaveDataManagerTest, OnlyAPauseOrTheEndWritesTheFile) {
    AddStore();
    Saveable& s = AddSaveable("s", {{"n", 1}});
    h.Step(3);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "frames alone write nothing";
    h.GetScene().SetApplicationPaused(false);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "resuming writes nothing";
    h.GetScene().SetApplicationPaused(true);
    EXPECT_EQ(Slurp(SavePath()), R"({"s":{"n":1}})");
    h.GetScene().SetApplicationPaused(true);
    EXPECT_EQ(s.saves, 2) << "every pause writes, changed or not";
    s.section = {{"n", 2}};
    h.GetScene().Shutdown();
    EXPECT_EQ(Slurp(SavePath()), R"({"s":{"n":2}})") << "the end of the game writes every section";
}

TEST_F(SaveDataManagerTest, DuplicateIdKeepsTheFirstSection) {
    SaveDataManager& store = AddStore();
    AddSaveable("same", {{"n", 1}});
    AddSaveable("same", {{"n", 2}});
    store.SaveData();
    EXPECT_EQ(Slurp(SavePath()), R"({"same":{"n":1}})");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "share the save id same"));
}

TEST_F(SaveDataManagerTest, ComponentDestroyedBeforeTheSaveIsSkipped) {
    SaveDataManager& store = AddStore();
    Saveable& gone = AddSaveable("gone", {{"n", 1}});
    AddSaveable("kept", {{"n", 2}});
    h.GetScene().Destroy(&gone.GetGameObject());
    h.Step();
    EXPECT_EQ(store.Saveables().size(), 1u);
    store.SaveData();
    EXPECT_EQ(Slurp(SavePath()), R"({"kept":{"n":2}})");
}

}  // namespace
