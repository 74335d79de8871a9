/*
 * Checks how the save store gathers a section from each registered component, writes them as one
 * JSON object to save.json and hands them back on the next start. The fixture holds a scene with
 * its own data directory; a small saveable component stands for the game's managers, registering
 * and reading its section as it wakes. A test that needs an earlier save therefore plants the file
 * first, then adds the store, then the components. The remaining checks cover when writes happen,
 * what survives damage, failed writes and foreign sections, and when the separate older save file
 * may go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SmallTmpfs.h"
#include "engine/testing/Harness.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveNode.h"
#include "game/Utils/LoadedScene.h"

using Ferlo::SaveDataManager;
using Ferlo::SaveValue;

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string instead of an error, so a missing save shows up as a failed comparison.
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
    // Not owned: it is whatever the store returned while this component woke. It stays null when
    // no store was found or the file had no section under this id.
    const nlohmann::json* restored = nullptr;
    // Counts how often the store collected this section, which lets a test tell that a write took
    // place even when the bytes would be the same.
    int saves = 0;

    std::string SaveID() const override { return id; }
    SaveValue::Dictionary SaveData() override {
        ++saves;
        return section;
    }

  protected:
    // The id must be final before this runs, because both the registration and the lookup of the
    // stored section go by it. Without a store the component simply stays unregistered.
    void Awake() override {
        if (SaveDataManager* store = SaveDataManager::Instance()) {
            store->Regist(*this);
            restored = store->LoadSavedData(*this);
        }
    }
};

class SaveDataManagerTest : public testing::Test {
  protected:
    // Several tests provoke errors on purpose, so the echo is silenced; the messages can still be
    // checked through the harness's log. The switch is static and outlives the fixture, hence the
    // destructor turns it on again.
    SaveDataManagerTest() { engine::Log::SetEchoToStderr(false); }
    ~SaveDataManagerTest() override { engine::Log::SetEchoToStderr(true); }

    SaveDataManager& AddStore() {
        return h.GetScene().CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
    }
    // The batch holds back waking until it goes out of scope at the return, when id and section
    // are already set. Without it the component would wake inside AddComponent and register under
    // the default id "saveable". The object is named before the id is moved from.
    Saveable& AddSaveable(std::string id, SaveValue::Dictionary section) {
        engine::Scene::LoadBatch batch(h.GetScene());
        auto& s = h.GetScene().CreateObject(id).AddComponent<Saveable>();
        s.id = std::move(id);
        s.section = std::move(section);
        return s;
    }
    std::filesystem::path SavePath() const { return h.DataDirectory() / "save.json"; }

    engine::Harness h;
    // Declared after the harness so that it is destroyed first, while the scene it refers to still
    // exists.
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
};

TEST_F(SaveDataManagerTest, FileIsInTheDataDirectoryUnlessConfiguredElsewhere) {
    SaveDataManager& store = AddStore();
    EXPECT_EQ(store.SaveFilePath(), SavePath().string());
    engine::TempDirectory other("lw-save-other");
    SaveDataManager& configured = h.GetScene().CreateObject("Other").AddComponent<SaveDataManager>();
    // The directory is set after the component was added, so the path has to follow the field as
    // it stands when asked for, not as it stood at creation.
    configured.dataDirectory = other.Path();
    EXPECT_EQ(configured.SaveFilePath(), (other / "save.json").string());
}

TEST_F(SaveDataManagerTest, WithNothingRegisteredTheFileIsAnEmptyObject) {
    AddStore().SaveData();
    EXPECT_EQ(Slurp(SavePath()), "{}");
}

// Compares raw text, because parsing would hide the order: nlohmann::json sorts object keys, while
// the file has to list theme, gift and sound as they were registered.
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
    // A section that is in the file comes back as a pointer to its contents; one that is not there
    // gives null rather than an empty object, so a component can tell a first run from an empty
    // section.
    ASSERT_NE(sound.restored, nullptr);
    EXPECT_EQ((*sound.restored)["is_music_on"], false);
    EXPECT_EQ(fresh.restored, nullptr);
}

// A file written by a newer or an older game: its sections that no component of this one claims survive every
// write as they were read (numbers, nulls, nesting and all), whether or not a component asked for its own
// section before the write; the claimed sections are replaced.
TEST_F(SaveDataManagerTest, SectionsNoComponentClaimsAreWrittenBackAsTheyWereRead) {
    // Holds values that a careless round trip would change: 4294967296 is 2^32 and does not fit 32
    // bits, 2.5 must stay a fraction, and the empty object and array must not vanish. "big" is not
    // even an object, yet counts as a section.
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
        // With a sound component only its own section may differ from what was read; without one,
        // even the sound section is unclaimed and must come back untouched.
        nlohmann::json expected = original;
        if (soundAsks) {
            expected["sound_manager"]["is_music_on"] = true;
            // Searching backwards from position 0 can only match at the very start, so 0 means the
            // text begins with the sound section. The comparison of parsed values below cannot see
            // that order.
            EXPECT_EQ(first.rfind(R"({"sound_manager":{"is_music_on":true},)", 0), 0u) << first;
        }
        EXPECT_EQ(written, expected);
        store.SaveData();
        EXPECT_EQ(Slurp(path), first) << "a second write changes nothing";
    }
}

// A section nested deeper than anything the game reads crashed the writer (70,000 deep) at the first save of
// every session. Such parts are dropped while reading: a section of another game that lost one is not
// written back, one of this game stays readable; the file as it was is kept aside before the first write.
TEST_F(SaveDataManagerTest, PartsNestedTooDeepAreDroppedAndTheOriginalIsKeptAside) {
    // nested(2) gives "[[]]", and nested(0) gives an empty string.
    const auto nested = [](int depth) {
        return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
    };
    struct Case {
        int depth;  // of the innermost array, in the other game's section and in the sound section
        bool kept;
    };
    // The outer object counts as a level too: MaxNesting - 1 arrays inside it reach exactly
    // MaxNesting levels and are kept, while one array more goes over the limit and is dropped.
    for (const Case& c : {Case{Ferlo::SaveFile::MaxNesting - 1, true},
                          Case{Ferlo::SaveFile::MaxNesting, false}, Case{70000, false}}) {
        SCOPED_TRACE(c.depth);
        engine::Harness run;
        Ferlo::LoadedScene::Scope scope(run.GetScene());
        const auto path = run.DataDirectory() / "save.json";
        // "x" sits one object further in than "zz", so it gets one array fewer; both then reach
        // the same total depth and cross the limit in the same case.
        const std::string original = R"({"zz":)" + nested(c.depth) +
                                     R"(,"sound_manager":{"is_music_on":false,"x":)" + nested(c.depth - 1) +
                                     "}}";
        { std::ofstream(path, std::ios::binary) << original; }
        auto& store = run.GetScene().CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
        Saveable* sound = nullptr;
        {
            // The inner block ends the batch, so the component has woken and read its section
            // before the checks below look at it.
            engine::Scene::LoadBatch batch(run.GetScene());
            sound = &run.GetScene().CreateObject("Sound").AddComponent<Saveable>();
            sound->id = "sound_manager";
            sound->section = {{"is_music_on", true}};
        }
        ASSERT_NE(sound->restored, nullptr);
        // Losing the too deep "x" must not cost the setting next to it.
        EXPECT_EQ(Ferlo::SaveNode::Bool(*sound->restored, "is_music_on"), false);
        ASSERT_TRUE(store.SaveData());
        const std::string written = Slurp(path);
        // The claimed section comes first although "zz" led in the file. "x" is gone in every case
        // because the component's new section replaces the stored one, whereas "zz" is either
        // carried over whole or left out whole, not written with a hole in it.
        EXPECT_EQ(written, c.kept ? R"({"sound_manager":{"is_music_on":true},"zz":)" + nested(c.depth) + "}"
                                  : std::string(R"({"sound_manager":{"is_music_on":true}})"));
        EXPECT_EQ(std::filesystem::exists(run.DataDirectory() / "save.json.repaired"), !c.kept);
        if (!c.kept) {
            EXPECT_EQ(Slurp(run.DataDirectory() / "save.json.repaired"), original);
        }
        ASSERT_TRUE(store.SaveData());
        EXPECT_EQ(Slurp(path), written);
    }
}

TEST_F(SaveDataManagerTest, ComponentCreatedBeforeTheStoreFindsItBySearch) {
    SaveDataManager* store = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());  // wakes in creation order once the tree is built
        h.GetScene().CreateObject("First").AddComponent<Saveable>();
        // Created second, so it also wakes second: the first component asks for the instance
        // before the store's own Awake has run.
        store = &AddStore();
    }
    EXPECT_EQ(store->Saveables().size(), 1u);
    EXPECT_EQ(SaveDataManager::Instance(), store);
    // When the store then wakes itself, it must not be taken for a second instance beside the one
    // already found by the search.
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
    // Two pauses make two collections; the three frames and the resume before them added none.
    EXPECT_EQ(s.saves, 2) << "every pause writes, changed or not";
    s.section = {{"n", 2}};
    h.GetScene().Shutdown();
    EXPECT_EQ(Slurp(SavePath()), R"({"s":{"n":2}})") << "the end of the game writes every section";
}

TEST_F(SaveDataManagerTest, DuplicateIdKeepsTheFirstSection) {
    SaveDataManager& store = AddStore();
    AddSaveable("same", {{"n", 1}});
    // The later component still registers without stopping the game, but its section is left out
    // and an error names the shared id, so the outcome depends on registration order.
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
    // A frame passes between the destruction and the check, so the registration has to be gone by
    // the next frame, not at once. The reference to the destroyed component must not be used from
    // here on.
    h.Step();
    EXPECT_EQ(store.Saveables().size(), 1u);
    store.SaveData();
    EXPECT_EQ(Slurp(SavePath()), R"({"kept":{"n":2}})");
}

// ---- What must not be lost ----

TEST_F(SaveDataManagerTest, RequestedWritesComeAtOnceThenAtMostOnceASecond) {
    // The count of collections traces the timing: 1 at once, still 1 after half a second, 2 after
    // 1.1 seconds, 3 from the direct save and 4 from the pause.
    SaveDataManager& store = AddStore();
    Saveable& s = AddSaveable("coins", {{"n", 1}});
    store.RequestSave();
    EXPECT_EQ(Slurp(SavePath()), R"({"coins":{"n":1}})") << "the first request writes at once";
    s.section = {{"n", 2}};
    store.RequestSave();
    s.section = {{"n", 3}};
    store.RequestSave();
    EXPECT_EQ(s.saves, 1) << "requests within the second wait";
    h.StepSeconds(0.5f);
    EXPECT_EQ(s.saves, 1);
    h.StepSeconds(0.6f);
    EXPECT_EQ(s.saves, 2) << "and are written together once it has passed";
    // The section is collected when the write happens, not when it is requested, so the value 2
    // never reaches the file.
    EXPECT_EQ(Slurp(SavePath()), R"({"coins":{"n":3}})");
    h.StepSeconds(2);
    EXPECT_EQ(s.saves, 2) << "nothing asked, nothing written";

    s.section = {{"n", 4}};
    store.SaveData();
    s.section = {{"n", 5}};
    // The direct save just before has started a new second, so this request has to wait although
    // no earlier request is open.
    store.RequestSave();
    EXPECT_EQ(s.saves, 3) << "a write just made counts too";
    h.GetScene().SetApplicationPaused(true);
    EXPECT_EQ(Slurp(SavePath()), R"({"coins":{"n":5}})") << "a pause writes what waits";
    h.StepSeconds(1.5f);
    // Had the pause left the request open, the second would have run out during these steps and
    // made a fifth collection.
    EXPECT_EQ(s.saves, 4) << "the pause's write settled the request";
}

// Both calls are static and look up the store themselves, so game code may use them where none
// exists.
TEST_F(SaveDataManagerTest, WithoutAStoreTheSavePointsDoNothing) {
    SaveDataManager::SaveAtOnce();
    SaveDataManager::SaveSoon();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// Whatever way the store would write (a pause, the end, a request, a direct save), an unreadable file stays.
TEST_F(SaveDataManagerTest, AnUnreadableSaveIsNeverWrittenOverAndThePlayerIsToldOnce) {
    // A directory in the file's place cannot be read as a save even by root, for whom taking away
    // permissions would change nothing. The file inside it shows later that nothing was removed or
    // replaced.
    std::filesystem::create_directory(SavePath());
    { std::ofstream(SavePath() / "mine") << "progress"; }
    SaveDataManager& store = AddStore();
    Saveable& s = AddSaveable("game", {{"coins", 500}});
    EXPECT_EQ(s.restored, nullptr) << "it reads as empty";
    EXPECT_TRUE(store.Status().SavingDisabled());
    // Taking the problem also clears it, which is why the same call gives None further down even
    // after more refused saves.
    EXPECT_EQ(store.Status().TakeUnreported(), engine::StorageStatus::Problem::CannotRead);
    EXPECT_FALSE(store.SaveData());
    store.RequestSave();
    h.StepSeconds(2);
    h.GetScene().SetApplicationPaused(true);
    EXPECT_EQ(s.saves, 0) << "nothing is even collected";
    EXPECT_EQ(store.Status().TakeUnreported(), engine::StorageStatus::Problem::None) << "told once";
    h.GetScene().Shutdown();
    EXPECT_EQ(Slurp(SavePath() / "mine"), "progress");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, SavePath().string()));
}

TEST_F(SaveDataManagerTest, AFailedWriteKeepsTheOldFileIsToldOnceAndIsTriedAgain) {
    SaveDataManager& store = AddStore();
    Saveable& s = AddSaveable("game", {{"coins", 1}});
    ASSERT_TRUE(store.SaveData());
    // A directory where the new file is put together: every write fails, root or not.
    std::filesystem::create_directory(h.DataDirectory() / "save.json.tmp");
    // Changed so that the check of the old file below can tell a kept file from a rewritten one.
    s.section = {{"coins", 2}};
    EXPECT_FALSE(store.SaveData());
    EXPECT_FALSE(store.SaveData());
    EXPECT_EQ(Slurp(SavePath()), R"({"game":{"coins":1}})");
    // Two writes failed, but only one problem is waiting to be told.
    EXPECT_EQ(store.Status().TakeUnreported(), engine::StorageStatus::Problem::CannotWrite);
    EXPECT_EQ(store.Status().TakeUnreported(), engine::StorageStatus::Problem::None);
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Error, "cannot write the save file " + SavePath().string()));
    std::filesystem::remove(h.DataDirectory() / "save.json.tmp");
    EXPECT_TRUE(store.SaveData());
    EXPECT_EQ(Slurp(SavePath()), R"({"game":{"coins":2}})");
    // Unlike a file that cannot be read, a failed write leaves saving enabled; otherwise the retry
    // above would have been refused.
    EXPECT_FALSE(store.Status().SavingDisabled());
}

TEST_F(SaveDataManagerTest, AFullDiskKeepsTheOldFile) {
    Ferlo::SmallTmpfs disk(64);
    // Where the small disk cannot be mounted the test is skipped, not failed.
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Error();
    }
    SaveDataManager& store = AddStore();
    // Set before the component is added, so that its read on waking and the writes that follow all
    // use the small disk.
    store.dataDirectory = disk.Path();
    Saveable& s = AddSaveable("game", {{"coins", 340}});
    ASSERT_TRUE(store.SaveData());
    ASSERT_TRUE(disk.Fill("filler"));
    // The 200 strings of 30 characters come to over 6000 bytes, far more than the first save, so
    // the write needs room that the filler has taken.
    s.section = {{"coins", 350},
                 {"levels", SaveValue::List(200, SaveValue("a level's worth of saved state"))}};
    EXPECT_FALSE(store.SaveData());
    EXPECT_EQ(Slurp(disk.Path() / "save.json"), R"({"game":{"coins":340}})");
    // The half-written temporary file must be cleared away, since it would go on holding space on
    // a disk that has none left.
    EXPECT_FALSE(std::filesystem::exists(disk.Path() / "save.json.tmp"));
    EXPECT_EQ(store.Status().TakeUnreported(), engine::StorageStatus::Problem::CannotWrite);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "No space left on device"));
    std::filesystem::remove(disk.Path() / "filler");
    EXPECT_TRUE(store.SaveData());
    EXPECT_NE(Slurp(disk.Path() / "save.json").find("350"), std::string::npos);
}

TEST_F(SaveDataManagerTest, ALeftoverTemporaryFileIsRemovedAtStart) {
    { std::ofstream(SavePath()) << R"({"s":{"n":1}})"; }
    { std::ofstream(h.DataDirectory() / "save.json.tmp") << R"({"s":{"n)"; }
    AddStore();
    Saveable& s = AddSaveable("s", {});
    // The section comes from the complete save.json; the temporary file, cut off in the middle of
    // a key, is discarded and not used for recovery.
    ASSERT_NE(s.restored, nullptr);
    EXPECT_FALSE(std::filesystem::exists(h.DataDirectory() / "save.json.tmp"));
}

TEST_F(SaveDataManagerTest, RepairedValuesKeepTheOriginalFileAsideOnce) {
    const std::string original = R"({"s":{"n":"seven","m":99999999999}})";
    { std::ofstream(SavePath()) << original; }
    SaveDataManager& store = AddStore();
    Saveable& s = AddSaveable("s", {});
    ASSERT_NE(s.restored, nullptr);
    // The reads themselves bring the repairs to light, so they have to come before the save: text
    // where a number belongs gives 0, and 99999999999 is cut to the largest 32-bit int.
    EXPECT_EQ(Ferlo::SaveNode::Int(*s.restored, "n"), 0);
    EXPECT_EQ(Ferlo::SaveNode::Int(*s.restored, "m"), 2147483647);
    s.section = {{"n", 0}, {"m", 2147483647}};
    ASSERT_TRUE(store.SaveData());
    EXPECT_EQ(Slurp(h.DataDirectory() / "save.json.repaired"), original);
    ASSERT_TRUE(store.SaveData());
    // The second save follows no new repair, so it must not put another copy aside.
    EXPECT_FALSE(std::filesystem::exists(h.DataDirectory() / "save.json.repaired-2"));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "had to be repaired"));
}

TEST_F(SaveDataManagerTest, ValuesReadAsTheyWereWrittenAreNoRepair) {
    { std::ofstream(SavePath()) << R"({"s":{"n":3,"on":true,"name":"x","list":[1]}})"; }
    SaveDataManager& store = AddStore();
    Saveable& s = AddSaveable("s", {});
    // The results are ignored on purpose: these reads only give the store a chance to note a
    // repair, and each asks for the type that was written.
    Ferlo::SaveNode::Int(*s.restored, "n");
    Ferlo::SaveNode::Bool(*s.restored, "on");
    Ferlo::SaveNode::Text(*s.restored, "name");
    Ferlo::SaveNode::Array(*s.restored, "list");
    Ferlo::SaveNode::Int(*s.restored, "missing");  // older files lack keys: not a repair either
    ASSERT_TRUE(store.SaveData());
    EXPECT_FALSE(std::filesystem::exists(h.DataDirectory() / "save.json.repaired"));
}

// ---- The save kept in a file of its own by older versions ----

class LegacySaveTest : public SaveDataManagerTest {
  protected:
    std::filesystem::path LegacyPath() const { return h.DataDirectory() / "game.json"; }
};

TEST_F(LegacySaveTest, GoesOnlyAfterASaveHoldingItsDataIsWritten) {
    { std::ofstream(LegacyPath()) << R"({"coins":321})"; }
    SaveDataManager& store = AddStore();
    // Carries the same coins as the old file, so a successful save really does hold its data.
    AddSaveable("game", {{"coins", 321}});
    // Loading also makes the store answerable for the old file: it is to be removed, but only once
    // a save has been written.
    const nlohmann::json* legacy = store.LoadLegacyFile(LegacyPath());
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ((*legacy)["coins"], 321);
    // Blocks the place where the new file is put together, so both the direct save and the pause
    // that follows fail.
    std::filesystem::create_directory(h.DataDirectory() / "save.json.tmp");
    EXPECT_FALSE(store.SaveData());
    EXPECT_TRUE(std::filesystem::exists(LegacyPath())) << "the write failed: the old file is all there is";
    h.GetScene().SetApplicationPaused(true);
    EXPECT_TRUE(std::filesystem::exists(LegacyPath()));
    std::filesystem::remove(h.DataDirectory() / "save.json.tmp");
    h.GetScene().SetApplicationPaused(true);
    EXPECT_FALSE(std::filesystem::exists(LegacyPath())) << "the next save point wrote it, and it went";
    EXPECT_EQ(Slurp(SavePath()), R"({"game":{"coins":321}})");
}

TEST_F(LegacySaveTest, ARepairedOneIsKeptAsideInsteadOfDeleted) {
    { std::ofstream(LegacyPath()) << R"({"coins":-5})"; }
    SaveDataManager& store = AddStore();
    const nlohmann::json* legacy = store.LoadLegacyFile(LegacyPath());
    ASSERT_NE(legacy, nullptr);
    // -5 lies outside 0 to 100 and comes back as 0, which counts as a repair. The read must
    // precede the save, as it decides whether the old file is kept aside or deleted.
    EXPECT_EQ(Ferlo::SaveNode::IntInRange(*legacy, "coins", 0, 100), 0);
    ASSERT_TRUE(store.SaveData());
    EXPECT_FALSE(std::filesystem::exists(LegacyPath()));
    EXPECT_EQ(Slurp(h.DataDirectory() / "game.json.repaired"), R"({"coins":-5})");
}

TEST_F(LegacySaveTest, AnUnreadableOneStopsSaving) {
    std::filesystem::create_directory(LegacyPath());
    SaveDataManager& store = AddStore();
    EXPECT_EQ(store.LoadLegacyFile(LegacyPath()), nullptr);
    // One unreadable old file stops the whole store, although save.json itself has no problem: a
    // new save written now would lack the progress that could not be read.
    EXPECT_TRUE(store.Status().SavingDisabled());
    EXPECT_FALSE(store.SaveData());
    EXPECT_TRUE(std::filesystem::is_directory(LegacyPath()));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
