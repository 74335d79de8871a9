/*
 * Checks which addresses Application::OpenURL hands on, the quit and frame rate settings, and how
 * DesktopUrlOpener starts a program. The address test installs an opener that merely records, so
 * no browser is started. The opener tests call DesktopUrlOpener directly, one of them with a small
 * script that writes down the arguments it was given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/testing/TempDirectory.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(Application, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/A?b=c&d=e#f", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) {
        Application app;
        std::vector<std::string> opened;
        app.SetUrlOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        LogCapture logs;
        EXPECT_EQ(app.OpenURL(c.url), c.accepted) << c.url;
        if (c.accepted) {
            EXPECT_EQ(opened, std::vector<std::string>{c.url}) << "handed over unchanged";
        } else {
            EXPECT_TRUE(opened.empty()) << c.url;
            EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Application] Refused")) << c.url;
            // Left out for an address without characters, because every text contains the empty
            // string.
            if (*c.url) {
                EXPECT_FALSE(logs.Contains(c.url)) << "addresses are never logged";
            }
        }
    }
}

TEST(Application, QuitAndFrameRate) {
    Application app;
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.TargetFrameRate(), 60);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
    EXPECT_EQ(Application::Platform(), "Linux");
}

namespace {

// Waits at most 500 times 10 ms, about 5 s. If the file never appears the stream does not open and
// the result is empty, so the caller's comparison fails.
std::string WaitForFile(const fs::path& path) {
    // The opener is detached, so its output appears a moment later; give up after a generous wait.
    for (int i = 0; i < 500 && !fs::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(DesktopUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    TempDirectory tmp;
    fs::path script = tmp / "opener.sh";
    fs::path out = tmp / "args.txt";
    // The script writes to a .part file and renames it when finished, so the name being waited for
    // never shows half the text. It prints the argument count before the first argument, hence the
    // "1|" expected below.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << out.string()
                          << ".part'\nmv '" << out.string() << ".part' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    // Shell syntax inside the address must reach the program as plain text.
    std::string url = "https://example.org/?q=1;touch${IFS}" + (tmp / "pwned").string() + "&x=$(id)`id`";
    EXPECT_TRUE(DesktopUrlOpener(script.string())(url));
    EXPECT_EQ(WaitForFile(out), "1|" + url + "\n");
    // This file would exist if a shell had run the touch command inside the address.
    EXPECT_FALSE(fs::exists(tmp / "pwned"));
}

TEST(DesktopUrlOpener, AMissingProgramIsReported) {
    LogCapture logs;
    EXPECT_FALSE(DesktopUrlOpener("/nonexistent/lw-opener")("https://example.org"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Cannot start /nonexistent/lw-opener"));
}
