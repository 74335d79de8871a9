/*
 * Checks, against real files in a temporary directory, that AtomicFile replaces a file entirely or
 * leaves it alone, and that it sets files aside without overwriting earlier ones. Write returns an
 * error text on failure and an empty optional on success, so ASSERT_FALSE means that it worked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/testing/TempDirectory.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, with no line-ending translation.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AtomicFileTest : public testing::Test {
  protected:
    // Must stay declared before file, whose initialiser uses it: members are initialised in
    // declaration order.
    engine::TempDirectory dir;
    fs::path file = dir / "save.json";
};

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    ASSERT_FALSE(AtomicFile::Write(file, "old"));
    // A directory where the temporary file goes: the write cannot even start, whoever runs it.
    fs::create_directory(dir / "save.json.tmp");
    // The count belongs to the class and not to this test, so it is compared with a starting value
    // and not with a fixed number.
    const std::uint64_t writes = AtomicFile::WriteCount();
    const std::optional<std::string> failure = AtomicFile::Write(file, "new");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("open"), std::string::npos) << *failure;
    EXPECT_EQ(Slurp(file), "old");
    // Storage that is told about replaced files (a browser's) hears of none.
    EXPECT_EQ(AtomicFile::WriteCount(), writes);
    fs::remove(dir / "save.json.tmp");
    ASSERT_FALSE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(AtomicFile::WriteCount(), writes + 1);
}

TEST_F(AtomicFileTest, LeftoverTemporaryIsRemovedAndTheFileKept) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call.
    std::ofstream(file) << "saved";
    std::ofstream(dir / "save.json.tmp") << "half a sa";
    AtomicFile::RemoveLeftover(file);
    EXPECT_FALSE(fs::exists(dir / "save.json.tmp"));
    EXPECT_EQ(Slurp(file), "saved");
    AtomicFile::RemoveLeftover(dir / "never-written.json");  // nothing there: nothing happens
}

TEST_F(AtomicFileTest, CopiesAndMovesAsideUnderFreeNames) {
    std::ofstream(file) << "first";
    EXPECT_EQ(AtomicFile::CopyAside(file, ".repaired"), dir / "save.json.repaired");
    EXPECT_EQ(AtomicFile::CopyAside(file, ".repaired"), dir / "save.json.repaired-2");
    EXPECT_EQ(Slurp(file), "first") << "a copy leaves the file in place";
    EXPECT_EQ(Slurp(dir / "save.json.repaired-2"), "first");
    EXPECT_EQ(AtomicFile::MoveAside(file), dir / "save.json.corrupt");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(AtomicFile::CopyAside(file, ".repaired")) << "nothing left to copy";
}

TEST_F(AtomicFileTest, MovingAsideGivesUpWhenEveryNameIsTaken) {
    std::ofstream(file) << "damaged";
    std::ofstream(dir / "save.json.corrupt");
    // The plain name comes first and numbering starts at 2, so this loop and the line above fill
    // every name that may be tried.
    for (int n = 2; n <= AtomicFile::MaxAsideNames; ++n) {
        std::ofstream(dir / ("save.json.corrupt-" + std::to_string(n)));
    }
    EXPECT_FALSE(AtomicFile::MoveAside(file));
    EXPECT_EQ(Slurp(file), "damaged") << "the file stays where it was";
}

}  // namespace
