/*
 * Checks that a LogFile records what goes through Log, with a time stamp on each message, and that
 * older sessions are kept up to a limit. A LogFile takes messages from its construction to its
 * destruction, so a test ends a session by leaving the scope that holds it. The files are then
 * read back line by line and compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/LogFile.h"
#include "engine/testing/TempDirectory.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }

    TempDirectory dir;
};

TEST_F(LogFileTest, EveryLevelIsWrittenStampedAsItComesAndNothingAfterClosing) {
    fs::path path;
    {
        LogFile file(dir / "logs", "game");
        ASSERT_TRUE(file.IsOpen());
        path = file.Path();
        EXPECT_EQ(path, dir / "logs" / "game.log");
        Log::Info("[Words] found TEA");
        Log::Warning("[Save] slow disk");
        Log::Write(LogLevel::Exception, "[Queue] action failed", "at Step\nat Run");
        // Flushed line by line: a crash right now would leave all of it on disk.
        EXPECT_EQ(Lines(path).size(), 5u);
    }
    Log::Error("after the session");
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}Z )");
    const std::vector<std::string> lines = Lines(path);
    // The lines are indexed up to 4 below, so the test must stop here if there are fewer.
    ASSERT_EQ(lines.size(), 5u);
    const std::pair<size_t, std::string> stamped[] = {{0, "[info] [Words] found TEA"},
                                                      {1, "[warning] [Save] slow disk"},
                                                      {2, "[exception] [Queue] action failed"}};
    for (const auto& [index, text] : stamped) {
        SCOPED_TRACE(text);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(lines[index], match, stamp));
        // The search would accept a stamp anywhere in the line. Position 0 and the exact rest
        // together show that nothing else was written.
        EXPECT_EQ(match.position(0), 0);
        EXPECT_EQ(match.suffix().str(), text);
    }
    EXPECT_EQ(lines[3], "at Step");
    EXPECT_EQ(lines[4], "at Run");
}

TEST_F(LogFileTest, EachSessionTurnsTheOlderOnesOverAndTheOldestGo) {
    // With a limit of 3, session 4 finds sessions 3, 2 and 1 on disk: 3 moves to game.1.log, 2 to
    // game.2.log, and 1 is gone. After session 5 the files hold 5, 4 and 3.
    for (int session = 1; session <= 5; ++session) {
        LogFile file(dir.Path(), "game", 3);
        ASSERT_TRUE(file.IsOpen());
        Log::Info("session " + std::to_string(session));
    }
    const std::pair<const char*, const char*> kept[] = {
        {"game.log", "session 5"}, {"game.1.log", "session 4"}, {"game.2.log", "session 3"}};
    for (const auto& [name, last] : kept) {
        SCOPED_TRACE(name);
        const auto lines = Lines(dir / name);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].ends_with(last));
    }
    EXPECT_FALSE(fs::exists(dir / "game.3.log"));
    // Counts the whole folder, so a file left behind under some other name would show up too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3);
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    std::ofstream(dir / "taken") << "a file where the log folder would go";
    LogCapture capture;
    LogFile file(dir / "taken", "game");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot write the log file"));
    Log::Info("still logging");
    EXPECT_TRUE(capture.Contains("still logging"));
}

}  // namespace
