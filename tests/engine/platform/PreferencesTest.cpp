/*
 * Drives a file-backed store of named integers through real files in a temporary directory: one
 * instance sets values, another reads them back, and the bytes on disk are compared directly. The
 * fixture supplies the directory, the path of the main file and a log capture, so a test can check
 * both what was kept and what was reported. Damaged, unreadable and blocked files are laid out
 * before the store is constructed, because construction is when the file is read and, if need be,
 * set aside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are on disk. A path that cannot be opened gives an empty
// string, so a match with non-empty text also proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before the caller constructs a store on the path. The parent directory must already exist.
void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PreferencesTest : public ::testing::Test {
  protected:
    TempDirectory dir;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    fs::path file = dir / "preferences.json";
    LogCapture logs;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveIntoTheNextInstance) {
    {
        Preferences first(file);
        first.SetInt("swipeGuided", 1);
        first.SetInt("saveFlag", -7);
        first.SetInt("hasRate", 0);
    }
    // The inner scope has ended, so the values can come from nowhere but the file.
    Preferences second(file);
    EXPECT_EQ(second.GetInt("swipeGuided"), 1);
    EXPECT_EQ(second.GetInt("saveFlag"), -7);
    EXPECT_TRUE(second.HasKey("hasRate"));
    EXPECT_EQ(second.GetInt("hasRate", 5), 0) << "a stored 0 is not the default";
}

TEST_F(PreferencesTest, AbsentKeysReadAsTheDefault) {
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("newUser114"), 0);
    EXPECT_EQ(prefs.GetInt("newUser114", 3), 3);
    EXPECT_FALSE(prefs.HasKey("newUser114"));
    EXPECT_FALSE(fs::exists(file)) << "reading writes nothing";
}

TEST_F(PreferencesTest, DeletedKeysStayDeleted) {
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    Preferences again(file);
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_EQ(again.GetInt("b"), 2);
}

TEST_F(PreferencesTest, TheFileIsAPlainJsonObjectAndNoTemporaryIsLeft) {
    Preferences prefs(file);
    prefs.SetInt("extraWordGuide", 1);
    // The store is still alive and Save() was not called: SetInt() alone must have brought the
    // file up to date.
    EXPECT_EQ(ReadFile(file), "{\n  \"extraWordGuide\": 1\n}\n");
    EXPECT_FALSE(fs::exists(dir / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideNotLost) {
    struct Case {
        const char* name;
        const char* contents;
    };
    // The truncated text holds hasRate before it breaks off, so the HasKey() check below also
    // shows that nothing is kept from a partial parse.
    for (const Case& c : {Case{"truncated", "{\"hasRate\": 1,"}, Case{"not an object", "[1, 2]"},
                          Case{"binary", "\x01\x02garbage"}}) {
        SCOPED_TRACE(c.name);
        // A directory per case keeps the plain ".corrupt" name free each time.
        TempDirectory here;
        fs::path path = here / "preferences.json";
        WriteFile(path, c.contents);
        // Otherwise the message from the previous case would satisfy the log check.
        logs.Clear();
        Preferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("hasRate"));
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "moved it to"));
        EXPECT_EQ(ReadFile(here / "preferences.json.corrupt"), c.contents);
        prefs.SetInt("hasRate", 1);
        EXPECT_EQ(Preferences(path).GetInt("hasRate"), 1) << "a fresh file replaces it";
    }
}

TEST_F(PreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    WriteFile(file, "first{");
    { Preferences prefs(file); }
    // The first damaged file has been moved away, so this creates a new one. With ".corrupt"
    // taken, numbering goes on at "-2".
    WriteFile(file, "second{");
    { Preferences prefs(file); }
    EXPECT_EQ(ReadFile(dir / "preferences.json.corrupt"), "first{");
    EXPECT_EQ(ReadFile(dir / "preferences.json.corrupt-2"), "second{");
}

// A file that is there but cannot be read may hold every flag the player has: it is never replaced.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"a directory in its place",
         [](const fs::path& path) {
             // The file inside makes the directory non-empty, so neither a plain remove nor a
             // rename can put a file in its place.
             fs::create_directory(path);
             WriteFile(path / "keep", "x");
         }},
        {"damaged and cannot be moved aside",
         [](const fs::path& path) {
             WriteFile(path, "damaged{");
             WriteFile(path.string() + ".corrupt", "");
             // Uses up the names for setting a file aside: the plain ".corrupt" counts as the
             // first, which is why the numbers start at 2 and include MaxAsideNames.
             for (int n = 2; n <= AtomicFile::MaxAsideNames; ++n) {
                 WriteFile(path.string() + ".corrupt-" + std::to_string(n), "");
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory here;
        const fs::path path = here / "preferences.json";
        c.make(path);
        // Taken before the store touches the path, to notice later if the directory or file was
        // swapped for something else.
        const auto before = fs::status(path).type();
        logs.Clear();
        Preferences prefs(path);
        EXPECT_TRUE(logs.Contains(LogLevel::Error, path.string())) << "the log names the file";
        prefs.SetInt("hasRate", 1);
        EXPECT_EQ(prefs.GetInt("hasRate"), 1) << "the game plays on with the value in memory";
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(fs::status(path).type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(ReadFile(path), "damaged{");
        }
        EXPECT_TRUE(prefs.Status().SavingDisabled());
        // A save has failed by now as well, yet the problem reported is the unreadable file.
        EXPECT_EQ(prefs.Status().TakeUnreported(), StorageStatus::Problem::CannotRead);
    }
}

TEST_F(PreferencesTest, ALeftoverTemporaryFileIsRemovedAtStart) {
    WriteFile(file, "{\"hasRate\": 1}");
    WriteFile(dir / "preferences.json.tmp", "{\"hasRa");
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("hasRate"), 1);
    EXPECT_FALSE(fs::exists(dir / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, EntriesThatAreNotIntegersAreSkipped) {
    // 9999999999 is beyond a 32-bit int, whose largest value is 2147483647, and true must not turn
    // into 1.
    WriteFile(file, R"({"good": 4, "text": "x", "real": 1.5, "huge": 9999999999, "flag": true})");
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("good"), 4);
    for (const char* key : {"text", "real", "huge", "flag"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "\"huge\""));
    EXPECT_FALSE(fs::exists(dir / "preferences.json.corrupt")) << "the file itself was readable";
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndRetried) {
    // The parent directory does not exist yet, which makes the writes fail until it is created
    // further down.
    fs::path missing = dir / "not-yet" / "preferences.json";
    Preferences prefs(missing);
    prefs.SetInt("shuffleGuided", 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "[Preferences] Cannot write"));
    EXPECT_EQ(prefs.GetInt("shuffleGuided"), 1) << "the value is kept in memory";
    EXPECT_FALSE(prefs.Save());
    prefs.SetInt("swipeGuided", 1);
    EXPECT_EQ(prefs.Status().TakeUnreported(), StorageStatus::Problem::CannotWrite);
    EXPECT_EQ(prefs.Status().TakeUnreported(), StorageStatus::Problem::None) << "told once, not per failure";
    EXPECT_FALSE(prefs.Status().SavingDisabled()) << "writes are tried again";

    fs::create_directory(dir / "not-yet");
    // One successful save writes what piled up in memory, including the value set during the
    // failures.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(missing).GetInt("shuffleGuided"), 1);
}

TEST(PreferencesService, LivesInTheScenesDataDirectory) {
    Harness h;
    h.GetScene().Service<Preferences>().SetInt("singleHintGuided", 1);
    EXPECT_EQ(h.GetScene().Service<Preferences>().FilePath(), h.DataDirectory() / "preferences.json");
    // A separate instance on the same path shows that the service's value reached the disk.
    EXPECT_EQ(Preferences(h.DataDirectory() / "preferences.json").GetInt("singleHintGuided"), 1);
}
