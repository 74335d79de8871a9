/*
 * Checks that the echo level filters what reaches standard error but not what listeners receive.
 * Each case sets the level, logs one message of each kind and looks at both outputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// The terminal shows what is at or above the echo level; listeners (the log file) hear everything.
TEST(LogEchoTest, TheTerminalShowsFromTheEchoLevelUpAndListenersEverything) {
    struct Case {
        LogLevel lowest;
        bool infoShown;
        bool warningShown;
    };
    for (const Case& c : {Case{LogLevel::Info, true, true}, Case{LogLevel::Warning, false, true},
                          Case{LogLevel::Error, false, false}}) {
        SCOPED_TRACE(Log::LevelName(c.lowest));
        Log::SetEchoLevel(c.lowest);
        // Created anew for each case, so the count of three below is not a running total.
        LogCapture capture;
        testing::internal::CaptureStderr();
        Log::Info("quiet detail");
        Log::Warning("something odd");
        Log::Error("something broke");
        const std::string terminal = testing::internal::GetCapturedStderr();
        // The level is shared by the whole program, so it is put back for the next tests.
        Log::SetEchoLevel(LogLevel::Info);
        EXPECT_EQ(terminal.find("[info] quiet detail") != std::string::npos, c.infoShown);
        EXPECT_EQ(terminal.find("[warning] something odd") != std::string::npos, c.warningShown);
        EXPECT_NE(terminal.find("[error] something broke"), std::string::npos);
        EXPECT_EQ(capture.Messages().size(), 3u);
    }
}

}  // namespace
