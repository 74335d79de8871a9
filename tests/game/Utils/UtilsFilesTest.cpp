/*
 * Checks the file lookups of Utils against a small real directory tree. The fixture fills a
 * temporary directory before each test; FindFile is asked for one file by its stem,
 * GetFilesRecursively for a list by wildcard, and results are compared as full paths. The two walk
 * the tree in different orders, and two files named target tell depth-first from breadth-first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/testing/TempDirectory.h"
#include "game/Utils/Utils.h"

using Ferlo::Utils;

namespace {

class UtilsFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        // root/
        //   b.txt  a.json  note.md
        //   sub1/  level1.txt  deeper/  target.txt
        //   sub2/  target.json  c.txt
        for (const char* file : {"b.txt", "a.json", "note.md", "sub1/level1.txt", "sub1/deeper/target.txt",
                                 "sub2/target.json", "sub2/c.txt"}) {
            std::filesystem::path path = dir / file;
            // An output stream does not create directories, so the parents must exist before the
            // file is opened.
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << file;
        }
    }
    std::filesystem::path At(const char* relative) const { return dir / relative; }

    engine::TempDirectory dir{"lw-utils-files"};
};

TEST_F(UtilsFilesTest, FindFileMatchesTheNameWithoutExtension) {
    EXPECT_EQ(Utils::FindFile("b", dir.Path()), At("b.txt"));
    EXPECT_EQ(Utils::FindFile("level1", dir.Path()), At("sub1/level1.txt"));
    EXPECT_EQ(Utils::FindFile("nothing", dir.Path()), std::nullopt);
    // A missing start directory gives an empty result like a missing file does, not an exception.
    EXPECT_EQ(Utils::FindFile("b", dir / "missing"), std::nullopt);
}

TEST_F(UtilsFilesTest, FindFileSearchesSubdirectoriesDepthFirstInNameOrder) {
    // sub1's deeper folder is searched before sub2.
    EXPECT_EQ(Utils::FindFile("target", dir.Path()), At("sub1/deeper/target.txt"));
}

TEST_F(UtilsFilesTest, GetFilesRecursivelyIsBreadthFirst) {
    std::vector<std::filesystem::path> expected{At("b.txt"), At("sub1/level1.txt"), At("sub2/c.txt"),
                                                At("sub1/deeper/target.txt")};
    EXPECT_EQ(Utils::GetFilesRecursively(dir.Path(), "*.txt"), expected);
    // The ? stands for exactly one character, so a.json matches and target.json does not.
    EXPECT_EQ(Utils::GetFilesRecursively(dir.Path(), "?.json"),
              std::vector<std::filesystem::path>{At("a.json")});
    EXPECT_EQ(Utils::GetFilesRecursively(dir.Path(), "*").size(), 7u);
    EXPECT_TRUE(Utils::GetFilesRecursively(dir / "missing", "*").empty());
}

}  // namespace
