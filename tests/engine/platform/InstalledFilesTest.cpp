/*
 * Checks that InstalledFiles derives the content and font folders from the path of the executable:
 * for a program in bin, they lie in share under the same prefix. The executable in the table is
 * never created, so the path alone decides.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/InstalledFiles.h"
#include "engine/testing/TempDirectory.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(InstalledFilesTest, TheFilesAreBesideTheExecutableWhereverItIs) {
    TempDirectory prefix;
    const fs::path game = prefix / "bin" / "letterwheel";
    const fs::path share = prefix / "share" / "letterwheel";
    struct Case {
        const char* what;
        bool fontsShipped;
        std::string contentOverride;
        fs::path content;
        fs::path fonts;
    };
    const Case cases[] = {
        {"system fonts", false, "", share / "content", {}},
        {"shipped fonts", true, "", share / "content", share / "fonts"},
        {"content elsewhere", true, "/srv/levels", "/srv/levels", share / "fonts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fontsShipped) {
            // The folder stays in place for the rows that follow, so the row without fonts has to
            // come first.
            fs::create_directories(share / "fonts");
        }
        const InstalledFiles files = InstalledFiles::For(game, "letterwheel", c.contentOverride);
        EXPECT_EQ(files.content, c.content);
        EXPECT_EQ(files.fonts, c.fonts);
    }
}

TEST(InstalledFilesTest, TheRunningExecutableIsThisProgram) {
    const fs::path self = InstalledFiles::RunningExecutable("not-used");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(self));
    // The name of this test binary, which has to change here if the build target is renamed.
    EXPECT_EQ(self.filename(), "engine_platform_tests");
}

}  // namespace
