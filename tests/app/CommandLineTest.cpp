/*
 * Feeds argument lists to the command-line parser and compares the options or the error text that
 * come back. The tests of parsing go through one helper that pins the home directory, so the
 * expected default paths do not depend on the machine. Accepted input is checked by reading the
 * options of the result, refused input by looking for a fragment of the error message. The default
 * data directory and the usage text are checked by calling their functions directly.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;

// With the last argument empty, the default data directory falls under the fixed home, which
// DefaultsWithNoArguments relies on.
CommandLine::Result Parse(std::vector<std::string> args) {
    return CommandLine::Parse(args, "/home/ann", "");
}

TEST(CommandLineTest, DefaultsWithNoArguments) {
    auto r = Parse({});
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.options.dataDir, "/home/ann/.local/share/letterwheel");
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames);
    EXPECT_FALSE(r.options.screenshot);
    EXPECT_EQ(r.options.windowWidth, 540);
    EXPECT_EQ(r.options.windowHeight, 960);
}

TEST(CommandLineTest, EveryOptionInBothForms) {
    // Both rows spell the same options, first with each value as its own argument, then joined to
    // the name by '='. They share one set of expectations, so the two forms cannot drift apart.
    // --autoplay has to be in each row because --screenshot-dir and --by-keyboard are refused
    // without it.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--data-dir", "/tmp/d", "--headless", "--frames", "12", "--screenshot", "s.png", "--window",
              "300x500", "--autoplay", "20", "--screenshot-dir", "shots", "--by-keyboard"},
             {"--data-dir=/tmp/d", "--headless", "--frames=12", "--screenshot=s.png", "--window=300x500",
              "--autoplay=20", "--screenshot-dir=shots", "--by-keyboard"},
         }) {
        auto r = Parse(args);
        // The streamed text is evaluated only when the assertion fails, so an absent error is not
        // dereferenced here.
        ASSERT_FALSE(r.error) << *r.error;
        EXPECT_EQ(r.options.dataDir, "/tmp/d");
        EXPECT_TRUE(r.options.headless);
        EXPECT_EQ(r.options.frames, 12);
        EXPECT_EQ(r.options.screenshot, "s.png");
        EXPECT_EQ(r.options.windowWidth, 300);
        EXPECT_EQ(r.options.windowHeight, 500);
        EXPECT_EQ(r.options.autoplay, 20);
        EXPECT_EQ(r.options.screenshotDir, "shots");
        EXPECT_TRUE(r.options.byKeyboard);
    }
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_TRUE(Parse({"-h"}).options.help);
    const auto flags = Parse({"--version", "--verbose"});
    ASSERT_FALSE(flags.error) << *flags.error;
    EXPECT_TRUE(flags.options.version);
    EXPECT_TRUE(flags.options.verbose);
    // Without these two checks, options that were on by default would pass the checks above as
    // well.
    EXPECT_FALSE(Parse({}).options.version);
    EXPECT_FALSE(Parse({}).options.verbose);
}

TEST(CommandLineTest, WindowSidesUpToTheDrawableLimitAreTaken) {
    // Both limits are inclusive: 64 and 4096 pass, while WrongArgumentsSayWhatIsWrong has 4097
    // refused on either side. The uneven 64x4096 would also show width and height being swapped.
    for (const auto& [value, width, height] :
         {std::tuple{"64x64", 64, 64}, std::tuple{"4096x4096", 4096, 4096},
          std::tuple{"64x4096", 64, 4096}}) {
        auto r = Parse({"--window", value});
        ASSERT_FALSE(r.error) << *r.error;
        EXPECT_EQ(r.options.windowWidth, width);
        EXPECT_EQ(r.options.windowHeight, height);
    }
}

TEST(CommandLineTest, RendererIsChosenByName) {
    using engine::RendererChoice;
    // The vectors are spelled out because std::pair cannot deduce its type from a bare braced
    // list. No option leaves the choice Automatic, and in the last row the option is given twice
    // and the later value wins.
    for (const auto& [args, choice] :
         {std::pair{std::vector<std::string>{}, RendererChoice::Automatic},
          std::pair{std::vector<std::string>{"--renderer", "gl"}, RendererChoice::Gl},
          std::pair{std::vector<std::string>{"--renderer=software"}, RendererChoice::Software},
          std::pair{std::vector<std::string>{"--renderer", "gl", "--renderer", "software"},
                    RendererChoice::Software}}) {
        auto r = Parse(args);
        ASSERT_FALSE(r.error) << *r.error;
        EXPECT_EQ(r.options.renderer, choice);
    }
}

TEST(CommandLineTest, ProfileGoesWithARunThatEnds) {
    // --profile is accepted only beside --frames or --autoplay, and it may stand before or after
    // them.
    EXPECT_TRUE(Parse({"--profile", "--frames", "3"}).options.profile);
    EXPECT_TRUE(Parse({"--autoplay", "2", "--profile"}).options.profile);
    EXPECT_FALSE(Parse({"--frames", "3"}).options.profile);
}

TEST(CommandLineTest, ScreenshotWithoutFramesEndsAfterOneFrame) {
    // A screenshot alone sets the frame count to 1, and an explicit count is kept: with --frames 5
    // the result is 5, not 1.
    EXPECT_EQ(Parse({"--screenshot", "a.png"}).options.frames, 1);
    EXPECT_EQ(Parse({"--screenshot", "a.png", "--frames", "5"}).options.frames, 5);
}

TEST(CommandLineTest, WrongArgumentsSayWhatIsWrong) {
    // Each row pairs arguments with a piece of the expected message, so the wording around it may
    // change freely. '--frames=3=4' is split at the first '=', which leaves '3=4' as the value to
    // complain about. 99999999999999 does not fit a 32-bit int and must still get the range
    // message rather than wrap around.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--frames=3=4"}, "'3=4'"},
        {{"-x"}, "unknown option '-x'"},
        {{"level7"}, "unexpected argument 'level7'"},
        {{"--frames"}, "'--frames' needs a value"},
        {{"--data-dir="}, "'--data-dir' needs a value"},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "-3"}, "at least 1"},
        {{"--frames", "12abc"}, "'12abc'"},
        {{"--frames", "99999999999999"}, "at least 1"},
        {{"--window", "540"}, "WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "outside what the game can draw (each 64 to 4096)"},
        {{"--window", "12000x12000"}, "outside what the game can draw (each 64 to 4096)"},
        {{"--window", "4097x960"}, "outside what the game can draw"},
        {{"--window", "540x4097"}, "outside what the game can draw"},
        {{"--window", "540x960x2"}, "WIDTHxHEIGHT"},
        {{"--window", "x960"}, "WIDTHxHEIGHT"},
        {{"--headless=yes"}, "takes no value"},
        {{"--version=2"}, "'--version' takes no value"},
        {{"--verbose=1"}, "'--verbose' takes no value"},
        {{"--autoplay"}, "'--autoplay' needs a value"},
        {{"--autoplay", "0"}, "at least 1"},
        {{"--autoplay", "all"}, "'all'"},
        {{"--screenshot-dir", "shots"}, "goes with '--autoplay'"},
        {{"--by-keyboard"}, "goes with '--autoplay'"},
        {{"--autoplay", "1", "--by-keyboard=1"}, "takes no value"},
        {{"--profile"}, "goes with '--frames' or '--autoplay'"},
        {{"--profile=yes", "--frames", "3"}, "takes no value"},
        {{"--renderer"}, "'--renderer' needs 'gl' or 'software'"},
        {{"--renderer", "vulkan"}, "needs 'gl' or 'software', not 'vulkan'"},
        {{"--renderer="}, "needs 'gl' or 'software', not ''"},
        {{"--headless", "--renderer", "gl"}, "'--renderer gl' needs a window"},
    };
    for (const auto& [args, fragment] : cases) {
        auto r = Parse(args);
        // This has to stop the test, since the next line dereferences the error. Rows after a
        // wrongly accepted one are then not tried.
        ASSERT_TRUE(r.error) << args[0];
        EXPECT_NE(r.error->find(fragment), std::string::npos) << *r.error;
    }
}

TEST(CommandLineTest, DefaultDataDirFollowsXdg) {
    // An absolute second argument replaces the home-based path, and a relative one is ignored.
    // With both empty the result is a name relative to the working directory.
    EXPECT_EQ(CommandLine::DefaultDataDir("/home/ann", "/data"), "/data/letterwheel");
    EXPECT_EQ(CommandLine::DefaultDataDir("/home/ann", "relative/dir"), "/home/ann/.local/share/letterwheel");
    EXPECT_EQ(CommandLine::DefaultDataDir("", ""), "letterwheel-data");
}

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    // This list is kept by hand, so a new option needs an entry here to be covered.
    for (const char* option : {"--data-dir", "--headless", "--frames", "--screenshot", "--window",
                               "--autoplay", "--screenshot-dir", "--verbose", "--version", "--by-keyboard",
                               "--profile", "--renderer", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
