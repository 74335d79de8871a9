#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/testing/TempDirectory.h"
#include "game/Save/SaveFile.h"

// Fault injection: this test program's own rename() runs a hook before the real one, so a test can stop the
// process at the exact moment the new save is complete on disk but not yet in place.
namespace {
std::function<void()> beforeRename;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (beforeRename) {
        beforeRename();
    }
    using RenameFn = int (*)(const char*, const char*);
    static auto real = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The death test forks without exec, so parent and child share the temporary directory.
TEST(SaveFileCrashDeathTest, ProcessKilledBetweenWritingAndRenamingLeavesTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "fast");
    engine::TempDirectory dir("lw-savecrash");
    std::filesystem::path path = dir / "save.json";
    const std::string oldText = R"({"game":{"coins":340}})";
    const std::string newText = R"({"game":{"coins":0}})";
    ASSERT_TRUE(Ferlo::SaveFile(path).Write(oldText));

    EXPECT_EXIT(
        {
            beforeRename = [] { _exit(7); };
            Ferlo::SaveFile(path).Write(newText);
        },
        testing::ExitedWithCode(7), "");

    EXPECT_EQ(Slurp(path), oldText) << "the save in place is untouched";
    EXPECT_EQ(Slurp(dir / "save.json.tmp"), newText)
        << "the process died with the new save complete beside it";

    // The next run reads the old save and writes over the leftover.
    Ferlo::SaveFile next(path);
    ASSERT_NE(next.Section("game"), nullptr);
    EXPECT_EQ((*next.Section("game"))["coins"], 340);
    EXPECT_TRUE(next.Write(newText));
    EXPECT_EQ(Slurp(path), newText);
}

}  // namespace
