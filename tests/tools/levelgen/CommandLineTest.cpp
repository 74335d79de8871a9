/*
 * Runs the generator's executable through the shell and judges it by its exit code and by what it
 * leaves in a fresh temporary directory. The refused commands come first and must leave that
 * directory empty; one good command then shows that output lands where --out says.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

// The command runs in an empty directory, so anything it writes shows.
class CommandLineTest : public ::testing::Test {
  protected:
    CommandLineTest()
        : dir(std::filesystem::temp_directory_path() /
              ("lw-levelgen-cli-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir);
    }
    ~CommandLineTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    int Run(const std::string& arguments) const {
        // The arguments stay unquoted so that the shell parses them: '' reaches the program as an
        // empty argument. If cd fails, && keeps the program from running elsewhere.
        const std::string command =
            "cd '" + dir.string() + "' && '" LW_LEVELGEN_EXE "' " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool Empty() const { return std::filesystem::is_empty(dir); }

    std::filesystem::path dir;
};

// A mistyped command must never fall back to generating over content.
TEST_F(CommandLineTest, OnlyAnExplicitOutputDirectoryIsWritten) {
    struct Case {
        const char* arguments;
        int exitCode;
    };
    // A malformed command gives 2, a well-formed one naming a missing file gives 1. The cases
    // share one directory, so the successful run has to come last.
    for (const Case c : {Case{"decode ''", 2}, Case{"decode", 2}, Case{"", 2}, Case{"--levels 3", 2},
                         Case{"--out ''", 2}, Case{"decode missing.json", 1}, Case{"stats ''", 2},
                         Case{"--jobs 0 --out made", 2}, Case{"--jobs x --out made", 2}}) {
        EXPECT_EQ(Run(c.arguments), c.exitCode) << c.arguments;
        EXPECT_TRUE(Empty()) << c.arguments;
    }
    EXPECT_EQ(Run("--levels 3 --out made"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "made" / "catalogue.json"));
}

}  // namespace
