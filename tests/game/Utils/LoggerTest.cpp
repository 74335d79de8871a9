/*
 * Tests the on-screen console and its link to the platform log. Plain information goes to the
 * console alone, warnings and errors go to both, and exceptions written to the platform log come
 * back to the console. The fixture puts a Logger and its Text on an object named "Console", which
 * the static Log calls reach through the single instance.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Utils/LoadedScene.h"
#include "game/Utils/Logger.h"

using Ferlo::Logger;

namespace {

class LoggerTest : public testing::Test {
  protected:
    LoggerTest() { engine::Log::SetEchoToStderr(false); }
    ~LoggerTest() override { engine::Log::SetEchoToStderr(true); }

    // The text and the colour flag are filled in only after the component is added, so a test must
    // call this before it logs.
    Logger& AddLogger(bool colours) {
        engine::GameObject& object = canvas.CreateChild("Console");
        auto& text = object.AddComponent<engine::Text>();
        auto& logger = object.AddComponent<Logger>();
        logger.logText = &text;
        logger.enableTextColor = colours;
        return logger;
    }
    std::string Console() { return h.Find<engine::Text>("Console").GetText(); }

    engine::Harness h;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
    engine::GameObject& canvas = h.CreateCanvas();
};

TEST_F(LoggerTest, InformationGoesToTheConsoleOnly) {
    AddLogger(true);
    // Drops whatever the set-up logged, so the empty check below covers only the two calls to Log.
    h.Logs().Clear();
    Logger::Log("Grid", "laid out 7 words");
    Logger::Log("Grid", "done");
    // The line break comes before each line, so the console text starts with one.
    EXPECT_EQ(Console(), "\n[Grid] laid out 7 words\n[Grid] done");
    EXPECT_TRUE(h.Logs().Messages().empty());
}

TEST_F(LoggerTest, WarningsAndErrorsGoToBothInColour) {
    AddLogger(true);
    Logger::LogWarning("Sound", "clip missing");
    Logger::LogError("Level", "file missing");
    // The colour is an eight-digit RGBA value in a rich-text tag around the line, here yellow for
    // warnings and red for errors; the platform log gets the text without tags.
    EXPECT_EQ(
        Console(),
        "\n<color=#FFEB04FF>[Sound] clip missing</color>\n<color=#FF0000FF>[Level] file missing</color>");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "[Sound] clip missing"));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "[Level] file missing"));
}

TEST_F(LoggerTest, PlainLinesWithoutColour) {
    AddLogger(false);
    Logger::LogError("Level", "file missing");
    EXPECT_EQ(Console(), "\n[Level] file missing");
}

// Without a Logger, information is lost, as the console is its only place, but warnings still
// arrive in the platform log.
TEST_F(LoggerTest, WithoutAConsoleNothingIsShownButThePlatformLogStillHearsWarnings) {
    Logger::Log("Grid", "lost");
    Logger::LogWarning("Grid", "heard");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "[Grid] heard"));
    EXPECT_FALSE(h.Logs().Contains("lost"));
}

TEST_F(LoggerTest, ExceptionsReportedToThePlatformLogAppearAsErrors) {
    AddLogger(true);
    engine::Log::Write(engine::LogLevel::Exception, "bad index", "at Grid.Layout\nat Game.Start\n");
    // Must not appear: LogError already writes to both places, so echoing platform errors as well
    // would show each of them twice.
    engine::Log::Error("an ordinary error is not echoed");
    // The exception is shown only once a frame has passed. Message and stack trace are joined by a
    // line break, and the one at the end is cut off.
    h.Step();
    EXPECT_EQ(Console(), "\n<color=#FF0000FF>bad index\nat Grid.Layout\nat Game.Start</color>");
}

TEST_F(LoggerTest, SecondLoggerWarnsAndStaysPassive) {
    Logger& first = AddLogger(false);
    engine::GameObject& other = canvas.CreateChild("Other");
    // Added without a text, which does no harm here because the first Logger stays the instance.
    other.AddComponent<Logger>();
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Warning, "[Logger] There is more than one Logger in the scene."));
    EXPECT_EQ(Logger::Instance(), &first);
}

TEST(LoggerColour, EightUppercaseHexDigits) {
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, so 128 or 80 in hex, and 0.2 gives
    // 51, or 33.
    EXPECT_EQ(Logger::HexRGBA({1, 0.5f, 0, 0.2f}), "FF800033");
}

}  // namespace
