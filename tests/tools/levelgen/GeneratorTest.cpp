/*
 * Runs the whole generator into temporary directories and compares the trees it writes, byte for
 * byte. Generate runs it once under a name of its own and ReadTree loads the result into a map, so
 * comparing two maps covers file names as well as contents. On this rest the checks of seeds,
 * thread counts and leftovers from an earlier run.
 */
#include "tools/levelgen/Generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace levelgen {
namespace {

std::map<std::string, std::string> ReadTree(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // Keyed by the path below root, with forward slashes, so that trees in different
            // directories can be equal.
            files[entry.path().lexically_relative(root).generic_string()] = text.str();
        }
    }
    return files;
}

class GeneratorTest : public ::testing::Test {
  protected:
    GeneratorTest()
        : root(std::filesystem::temp_directory_path() /
               ("lw-levelgen-" + std::to_string(std::random_device{}()))) {}
    ~GeneratorTest() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::map<std::string, std::string> Generate(const std::string& name, std::uint64_t seed, int levels = 40,
                                                int threads = 0) {
        GeneratorOptions options;
        options.seed = seed;
        options.levels = levels;
        options.threads = threads;
        options.outDir = root / name;
        std::ostringstream report;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failed
        // run the tree is still read.
        EXPECT_EQ(Generator(options).Run(report), 0) << report.str();
        return ReadTree(options.outDir);
    }

    std::filesystem::path root;
};

TEST_F(GeneratorTest, SameSeedSameBytesOtherSeedOtherLevels) {
    const auto first = Generate("a", 5);
    const auto again = Generate("b", 5);
    const auto other = Generate("c", 6);
    EXPECT_EQ(first.size(), 40u + 3u);  // the levels, catalogue.json, words.txt, definitions.txt
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The seed changes levels but not the catalogue, which must come out the same for 5 and 6.
    EXPECT_EQ(first.at("catalogue.json"), other.at("catalogue.json"));
}

// Layouts share their trials between threads; the bytes must not depend on how many there are. The run
// reaches past level 300, where wheels hold seven letters and layouts the most trials that tie.
TEST_F(GeneratorTest, AnyNumberOfThreadsWritesTheSameBytes) {
    const auto alone = Generate("one", 9, 320, 1);
    EXPECT_EQ(alone, Generate("three", 9, 320, 3));
    EXPECT_EQ(alone, Generate("many", 9, 320, 16));
}

TEST_F(GeneratorTest, RegeneratingRemovesLevelsOfALargerCatalogue) {
    const auto stale = root / "a" / "LevelFiles_Grid" / "Gone" / "Chapter" / "level1.json";
    // The directory must exist before the stream opens: without it no stale file would be written,
    // and the test would pass without proving anything.
    std::filesystem::create_directories(stale.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is on disk before the
    // generator starts in the same directory.
    std::ofstream(stale) << "{}";
    const auto files = Generate("a", 5);
    EXPECT_FALSE(files.contains("LevelFiles_Grid/Gone/Chapter/level1.json"));
}

}  // namespace
}  // namespace levelgen
