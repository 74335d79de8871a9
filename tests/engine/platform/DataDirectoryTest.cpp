/*
 * Checks that DataDirectory creates its folder when Path() is called and not before, logs a
 * failure to do so, and works out a default place from the environment. The last test changes the
 * real environment of the process, and ScopedEnv puts it back after each row.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/testing/TempDirectory.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old text is copied because setenv may invalidate what
    // getenv returned, and previous stays empty if the variable was not set, so that the
    // destructor unsets it again.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(DataDirectory, IsCreatedWhenFirstAskedFor) {
    TempDirectory tmp;
    fs::path nested = tmp / "a" / "b";
    DataDirectory dir(nested);
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_EQ(dir.Path(), nested);
    EXPECT_TRUE(fs::is_directory(nested));

    dir.SetPath(tmp / "c");
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST(DataDirectory, AFailureToCreateIsLogged) {
    TempDirectory tmp;
    std::ofstream(tmp / "file") << "x";
    LogCapture logs;
    // A regular file stands where the parent folder would have to be, so creation fails for any
    // user.
    DataDirectory dir(tmp / "file" / "sub");
    EXPECT_EQ(dir.Path(), tmp / "file" / "sub");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "[DataDirectory] Cannot create"));
}

TEST(DataDirectory, DefaultFollowsTheUsersDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // A relative XDG_DATA_HOME is ignored in favour of .local/share under HOME; with neither
    // variable set, the result is the bare relative name.
    for (const Case& c :
         {Case{"/data/home", "/home/u", "/data/home/game"},
          Case{"relative/ignored", "/home/u", "/home/u/.local/share/game"},
          Case{nullptr, "/home/u", "/home/u/.local/share/game"}, Case{nullptr, nullptr, "game"}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::DefaultFor("game"), c.expected);
    }
}
