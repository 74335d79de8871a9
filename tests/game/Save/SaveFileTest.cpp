/*
 * Checks how a save file object reads, replaces and protects the file on disk. Each test lays out
 * a starting state in a temporary directory, drives one object through Section, Write,
 * MarkRepaired or Retire, then compares the files left behind, and in some tests the log. Order
 * matters throughout: what a read or write finds first decides what later calls on the same object
 * return. The protective cases share one rule: old data that cannot be read or kept aside makes
 * Write return false and stays where it is.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/testing/TempDirectory.h"
#include "game/Save/SaveFile.h"

using Ferlo::SaveFile;

namespace {

// A file that cannot be opened gives an empty string, the same result as an empty file.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next line of a test looks for it. Existing contents are truncated.
void Put(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// GoogleTest builds a new fixture object for each test, so no test sees another's files.
class SaveFileTest : public testing::Test {
  protected:
    // Many of these tests provoke error messages on purpose. The echo setting is static and
    // outlives the fixture, so TearDown has to turn it back on.
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    engine::TempDirectory dir{"lw-savefile"};
    // Initialised from dir, so it must stay declared after it.
    std::filesystem::path path = dir / "save.json";
    engine::LogCapture logs;
};

// A missing file is not remembered as a final answer: the same object finds the file once it
// appears. After that, null means only that the section is absent.
TEST_F(SaveFileTest, MissingFileReadsNullAndIsLookedForAgain) {
    SaveFile file(path);
    EXPECT_EQ(file.Section("sound_manager"), nullptr);
    Put(path, R"({"sound_manager":{"is_music_on":true}})");
    const nlohmann::json* section = file.Section("sound_manager");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ((*section)["is_music_on"], true);
    EXPECT_EQ(file.Section("theme_manager"), nullptr) << "a missing section is null";
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "")) << "a first start is not an error";
}

TEST_F(SaveFileTest, FileIsParsedOncePerRun) {
    Put(path, R"({"a":{"x":1}})");
    SaveFile file(path);
    ASSERT_NE(file.Section("a"), nullptr);
    // Changes the file behind the object's back. With 1 read first, 2 put here and 3 written
    // below, Section must still answer 1 while the disk holds 3.
    Put(path, R"({"a":{"x":2}})");
    EXPECT_TRUE(file.Write(R"({"a":{"x":3}})"));
    EXPECT_EQ((*file.Section("a"))["x"], 1) << "sections come from the document as first read";
    EXPECT_EQ(Slurp(path), R"({"a":{"x":3}})");
}

TEST_F(SaveFileTest, RequestAfterAWriteReadsWhatWasWritten) {
    Put(path, R"({"a":{"x":1}})");
    SaveFile file(path);
    // Unlike the test above, nothing has been requested yet, so the first Section call after this
    // write loads 5, not 1.
    EXPECT_TRUE(file.Write(R"({"a":{"x":5}})"));
    ASSERT_NE(file.Section("a"), nullptr);
    EXPECT_EQ((*file.Section("a"))["x"], 5);
}

TEST_F(SaveFileTest, LeftoverTemporaryFileFromACrashIsHarmless) {
    Put(path, R"({"a":{"x":1}})");
    // JSON cut off in the middle, under the name that Write uses for its own temporary file. It
    // must neither be read as the save nor block the write, which ends with that name gone.
    Put(dir / "save.json.tmp", R"({"a":{"x":)");
    SaveFile file(path);
    EXPECT_EQ((*file.Section("a"))["x"], 1);
    EXPECT_TRUE(file.Write(R"({"a":{"x":2}})"));
    EXPECT_EQ(Slurp(path), R"({"a":{"x":2}})");
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
}

TEST_F(SaveFileTest, UnwritableLocationFailsAndIsLogged) {
    // A regular file stands where the parent directory would be, so creating the save fails
    // whatever the user's permissions.
    Put(dir / "blocker", "a file where a directory should be");
    SaveFile file(dir / "blocker" / "save.json");
    EXPECT_FALSE(file.Write("{}"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "cannot write the save file"));
}

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// characters GoogleTest accepts there.
struct CorruptCase {
    const char* name;
    std::string contents;
};

class CorruptSaveFile : public SaveFileTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSaveFile, ReadsAsNoFileAndIsMovedAsideBeforeTheNextWrite) {
    const std::string& contents = GetParam().contents;
    Put(path, contents);
    SaveFile file(path);
    EXPECT_EQ(file.Section("a"), nullptr);
    // By now the damaged file has been moved away; a second request must still read as no file.
    EXPECT_EQ(file.Section("b"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "moved to"));
    EXPECT_EQ(Slurp(dir / "save.json.corrupt"), contents) << "the player's old data is kept as it was";

    // The second write finds a sound file or none, so the copy set aside earlier must stay
    // unchanged.
    EXPECT_TRUE(file.Write(R"({"a":{}})"));
    EXPECT_EQ(Slurp(dir / "save.json.corrupt"), contents);
    EXPECT_EQ(Slurp(path), R"({"a":{}})");
}

// Write has to inspect the file itself here, since no Section call has done so.
TEST_P(CorruptSaveFile, WriteWithoutAnyReadStillMovesItAside) {
    const std::string& contents = GetParam().contents;
    Put(path, contents);
    SaveFile file(path);
    EXPECT_TRUE(file.Write(R"({"a":{}})"));
    EXPECT_EQ(Slurp(dir / "save.json.corrupt"), contents);
    EXPECT_EQ(Slurp(path), R"({"a":{}})");
}

// Damage covers more than broken syntax: an array, a string, null and a number are valid JSON but
// not an object at the root, and the last case is well formed except for bytes that UTF-8 never
// allows.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptSaveFile,
                         testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"NotJson", "save me"},
                                         CorruptCase{"Truncated", R"({"sound_manager":{"is_mu)"},
                                         CorruptCase{"TrailingGarbage", R"({"a":{}}})"},
                                         CorruptCase{"Array", "[1,2,3]"}, CorruptCase{"String", R"("text")"},
                                         CorruptCase{"Null", "null"}, CorruptCase{"Number", "42"},
                                         CorruptCase{"InvalidUtf8", "{\"a\":\"\xff\xfe\"}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A save the game cannot open may be all the player has: it reads as no file and is never replaced.
TEST_F(SaveFileTest, FileThatCannotBeOpenedIsNeverWrittenOver) {
    // A directory in the save's place exists but cannot be read as a file, even by root. The file
    // inside shows whether its contents survive.
    std::filesystem::create_directory(path);
    Put(path / "progress", "kept");
    SaveFile file(path);
    EXPECT_EQ(file.Section("game"), nullptr);
    EXPECT_FALSE(file.Writable());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, path.string() + " cannot be read"));
    EXPECT_FALSE(file.Write(R"({"game":{}})"));
    // Repeated because the refusal must last, not just stop the first attempt.
    EXPECT_FALSE(file.Write(R"({"game":{}})"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(Slurp(path / "progress"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.corrupt"))
        << "nor moved aside as if it were damaged";
}

TEST_F(SaveFileTest, WriteWithoutAnyReadStillRefusesAnUnopenableFile) {
    std::filesystem::create_directory(path);
    SaveFile file(path);
    EXPECT_FALSE(file.Write("{}"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SaveFileTest, FileWithoutReadPermissionIsNeverWrittenOver) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root: permissions do not stop root from reading";
    }
    Put(path, R"({"game":{"coins":900}})");
    // Permissions on the file alone do not stop a rename over it, since that depends on the
    // directory. The refusal therefore has to come from the failed read.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    SaveFile file(path);
    EXPECT_EQ(file.Section("game"), nullptr);
    EXPECT_FALSE(file.Write(R"({"game":{"coins":500}})"));
    // Read permission is given back only so that Slurp can see the contents.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(Slurp(path), R"({"game":{"coins":900}})");
}

TEST_F(SaveFileTest, DamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    Put(path, "damaged{");
    Put(dir / "save.json.corrupt", "");
    // The first aside name carries no number and the numbered ones start at 2, so a limit of 3
    // would mean save.json.corrupt, -2 and -3. Taking them all leaves nowhere to move the damaged
    // file.
    for (int n = 2; n <= engine::AtomicFile::MaxAsideNames; ++n) {
        Put(dir / ("save.json.corrupt-" + std::to_string(n)), "");
    }
    SaveFile file(path);
    EXPECT_EQ(file.Section("game"), nullptr);
    EXPECT_FALSE(file.Writable());
    EXPECT_FALSE(file.Write("{}"));
    EXPECT_EQ(Slurp(path), "damaged{");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "cannot be moved aside"));
}

TEST_F(SaveFileTest, RepairedFileIsCopiedAsideOnceBeforeItIsFirstReplaced) {
    const std::string original = R"({"game":{"coins":"lots"}})";
    Put(path, original);
    SaveFile file(path);
    ASSERT_NE(file.Section("game"), nullptr);
    // The text is valid JSON, so it is not treated as damaged; the caller has to report that it
    // mended a value, here a string where a number belongs.
    file.MarkRepaired();
    EXPECT_TRUE(file.Write(R"({"game":{"coins":0}})"));
    EXPECT_EQ(Slurp(dir / "save.json.repaired"), original);
    file.MarkRepaired();  // the file on disk is now the game's own: nothing more to keep
    EXPECT_TRUE(file.Write(R"({"game":{"coins":10}})"));
    // A second copy would have taken this name, as the first one is occupied.
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.repaired-2"));
    EXPECT_EQ(Slurp(dir / "save.json.repaired"), original);
    EXPECT_EQ(Slurp(path), R"({"game":{"coins":10}})");
}

// Unlike a damaged file that cannot be moved, a failed copy refuses only this write: Writable
// stays true, so a later attempt can succeed if a name becomes free.
TEST_F(SaveFileTest, RepairedFileIsNotReplacedWhenItsCopyCannotBeMade) {
    const std::string original = R"({"game":{"coins":"lots"}})";
    Put(path, original);
    Put(dir / "save.json.repaired", "");
    for (int n = 2; n <= engine::AtomicFile::MaxAsideNames; ++n) {
        Put(dir / ("save.json.repaired-" + std::to_string(n)), "");
    }
    SaveFile file(path);
    file.Section("game");
    file.MarkRepaired();
    EXPECT_FALSE(file.Write(R"({"game":{"coins":0}})"));
    EXPECT_EQ(Slurp(path), original);
    EXPECT_TRUE(file.Writable()) << "the next save point tries again";
}

// An ordinary file is simply removed, while one marked as repaired leaves its contents under the
// repaired name.
TEST_F(SaveFileTest, RetiredFileIsDeletedOrKeptAsideWhenRepaired) {
    Put(path, "{}");
    EXPECT_TRUE(SaveFile(path).Retire());
    EXPECT_FALSE(std::filesystem::exists(path));

    Put(path, R"({"coins":"lots"})");
    SaveFile repaired(path);
    repaired.Document();
    repaired.MarkRepaired();
    EXPECT_TRUE(repaired.Retire());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Slurp(dir / "save.json.repaired"), R"({"coins":"lots"})");
}

// Far larger than a whole catalogue of started levels writes: not read into memory, and never written over.
TEST_F(SaveFileTest, FileLargerThanTheCapIsNeverWrittenOver) {
    Put(path, R"({"a":{"x":1}})");
    // Grows the file with zero bytes to one byte past the limit, the smallest size that must be
    // refused. The size check below shows it was neither replaced nor moved aside.
    std::filesystem::resize_file(path, SaveFile::MaxFileBytes + 1);
    SaveFile file(path);
    EXPECT_EQ(file.Section("a"), nullptr);
    EXPECT_FALSE(file.Writable());
    EXPECT_FALSE(file.Write("{}"));
    EXPECT_EQ(std::filesystem::file_size(path), SaveFile::MaxFileBytes + 1);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "larger than"));
}

// The counterpart of the damaged cases: a write without a read moves nothing aside when the old
// file is sound.
TEST_F(SaveFileTest, ValidFileIsNotMovedByAWrite) {
    Put(path, R"({"a":{"x":1}})");
    SaveFile file(path);
    EXPECT_TRUE(file.Write(R"({"a":{"x":2}})"));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.corrupt"));
}

}  // namespace
