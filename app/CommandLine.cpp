/*
 * Turns the argument list into an AppOptions value, or into one error message for the caller to
 * show. Parse fills in the default data directory, walks the arguments once from left to right,
 * and checks which options go together only after the walk, so the order they were typed in
 * doesn't matter. The helpers above it convert single values and report failure through an empty
 * result or a message, and Parse returns at the first one. Nothing here prints, exits or reads the
 * environment: the caller passes in the environment's values and acts on the result.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <utility>

#include "game/Popup/DictionarySettings.h"

namespace app {

namespace {

// ParseSize builds its error text from these two limits, but Usage spells the same numbers out by
// hand, so a change here needs one there too.
constexpr int MinWindowSide = 64;
// Frames are drawn in memory at four bytes a pixel: 4096 a side is 64 MB, as large as a screen sensibly
// gets.
constexpr int MaxWindowSide = 4096;

// The options that take no value, and what each one sets.
bool* FlagOption(AppOptions& o, std::string_view name) {
    // Each row pairs a name with a pointer to a bool member, so a further plain switch needs only
    // a row here and a line in Usage. `--help` is matched in Parse instead, because it also has
    // the short form `-h`.
    constexpr std::pair<std::string_view, bool AppOptions::*> Flags[] = {
        {"--headless", &AppOptions::headless}, {"--version", &AppOptions::version},
        {"--verbose", &AppOptions::verbose},   {"--by-keyboard", &AppOptions::byKeyboard},
        {"--profile", &AppOptions::profile},
    };
    for (const auto& [flagName, member] : Flags) {
        if (flagName == name) {
            return &(o.*member);
        }
    }
    // Null means "not a flag" and lets Parse go on to the options that take a value.
    return nullptr;
}

// Accepts a decimal number only if it fills the whole text: "10" gives 10, while "10x", " 10",
// "+10", an empty text and a number too large for int all give nothing. "-5" does parse, so
// callers check the range themselves.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// What is wrong with a --window value; nothing when it is good.
std::optional<std::string> ParseSize(std::string_view text, int& width, int& height) {
    const std::string range =
        "each " + std::to_string(MinWindowSide) + " to " + std::to_string(MaxWindowSide);
    // Splits at the first lowercase 'x': "540x960" gives 540 and 960. In "540x960x2" the second
    // part is "960x2", which ParseInt refuses, and without an 'x' both numbers stay empty and the
    // same message follows.
    const size_t x = text.find('x');
    std::optional<int> w, h;
    if (x != std::string_view::npos) {
        w = ParseInt(text.substr(0, x));
        h = ParseInt(text.substr(x + 1));
    }
    if (!w || !h) {
        return "option '--window' needs WIDTHxHEIGHT (" + range + "), not '" + std::string(text) + "'";
    }
    const int wide = *w;
    const int high = *h;
    if (wide < MinWindowSide || high < MinWindowSide || wide > MaxWindowSide || high > MaxWindowSide) {
        return "window size '" + std::string(text) + "' is outside what the game can draw (" + range + ")";
    }
    // The outputs are written only once both sides have passed, so a refused value leaves the
    // width and height as they were.
    width = wide;
    height = high;
    return std::nullopt;
}

}  // namespace

// Empty strings stand for unset variables and fall through to the next choice. The last resort is
// a relative path, so it depends on the directory the game is started from.
std::filesystem::path CommandLine::DefaultDataDir(std::string_view home, std::string_view xdgDataHome) {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "letterwheel";
    }
    if (!home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "letterwheel";
    }
    return std::filesystem::path("letterwheel-data");
}

// An option given twice keeps its last value, since each one simply overwrites the field. On an
// error the arguments after it are not looked at.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, std::string_view home,
                                       std::string_view xdgDataHome) {
    Result result;
    AppOptions& o = result.options;
    o.dataDir = DefaultDataDir(home, xdgDataHome);
    // Returns a copy of the result with the error set; the options read up to then are still in
    // it, so a caller has to look at `error` first.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so a value may contain more of them: "--data-dir=a=b" gives
        // the name "--data-dir" and the value "a=b".
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = std::string(arg.substr(eq + 1));
        }
        // Taking the next argument moves `i` past it, so each option may call this only once.
        // "--frames=" yields an empty string rather than nothing, which is why callers also test
        // for empty.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) {
                return inlineValue;
            }
            // An option in a value's place means the value is missing ("--data-dir --headless"); a value
            // that starts with "--" can still be given as "--option=value".
            if (i + 1 < args.size() && !args[i + 1].starts_with("--") && args[i + 1] != "-h") {
                return args[++i];
            }
            return std::nullopt;
        };
        // False means a value was attached, as in "--headless=1" or even "--headless=", and the
        // caller turns that into an error.
        auto flag = [&](bool& target) {
            target = true;
            return !inlineValue;
        };
        if (name == "--help" || name == "-h") {
            if (!flag(o.help)) {
                return fail("option '" + std::string(name) + "' takes no value");
            }
        } else if (bool* target = FlagOption(o, name)) {
            if (!flag(*target)) {
                return fail("option '" + std::string(name) + "' takes no value");
            }
        } else if (name == "--data-dir" || name == "--frames" || name == "--screenshot" ||
                   name == "--window" || name == "--autoplay" || name == "--screenshot-dir") {
            auto v = value();
            if (!v || v->empty()) {
                return fail("option '" + std::string(name) + "' needs a value");
            }
            if (name == "--data-dir") {
                o.dataDir = *v;
            } else if (name == "--screenshot") {
                o.screenshot = *v;
            } else if (name == "--screenshot-dir") {
                o.screenshotDir = *v;
            } else if (name == "--frames" || name == "--autoplay") {
                // ParseInt lets zero and negative numbers through, so the lower bound is checked
                // here: "0" and "-3" are refused like "abc".
                auto n = ParseInt(*v);
                if (!n || *n < 1) {
                    return fail("option '" + std::string(name) +
                                "' needs a whole number of at least 1, not '" + *v + "'");
                }
                (name == "--frames" ? o.frames : o.autoplay) = *n;
            } else if (auto wrong = ParseSize(*v, o.windowWidth, o.windowHeight)) {
                return fail(*wrong);
            }
        } else if (name == "--dictionary-url" || name == "--dictionary-key") {
            auto v = value();
            if (!v || v->empty()) {
                return fail("option '" + std::string(name) + "' needs a value");
            }
            if (name == "--dictionary-url") {
                o.dictionaryUrl = Ferlo::DictionarySettings::ServiceAddress(*v);
                if (!o.dictionaryUrl) {
                    return fail("option '--dictionary-url' needs an http:// or https:// address, not '" + *v +
                                "'");
                }
            } else {
                // The key is a secret: the message does not repeat it.
                o.dictionaryKey = Ferlo::DictionarySettings::ApiKey(*v);
                if (!o.dictionaryKey) {
                    return fail("option '--dictionary-key' needs a key of letters and digits only");
                }
            }
        } else if (name == "--renderer") {
            auto v = value();
            // An empty optional equals no string, so a missing value ends up in the last branch,
            // where the message leaves out the "not '...'" part.
            if (v == "gl") {
                o.renderer = engine::RendererChoice::Gl;
            } else if (v == "software") {
                o.renderer = engine::RendererChoice::Software;
            } else {
                return fail("option '--renderer' needs 'gl' or 'software'" +
                            (v ? ", not '" + *v + "'" : std::string()));
            }
        } else if (arg.starts_with("-")) {
            // For "--foo=bar" the message names only "--foo", because the value was already split
            // off. A lone "-" ends up here as well.
            return fail("unknown option '" + std::string(name) + "'");
        } else {
            return fail("unexpected argument '" + std::string(arg) + "'");
        }
    }
    // These checks need the complete set of options: inside the loop, "--by-keyboard --autoplay 2"
    // would be refused before its second half was read.
    if (o.byKeyboard && !o.autoplay) {
        return fail("option '--by-keyboard' goes with '--autoplay'");
    }
    // A profile is printed at the end of a run that ends by itself.
    if (o.profile && !o.frames && !o.autoplay) {
        return fail("option '--profile' goes with '--frames' or '--autoplay'");
    }
    // Headless frames are drawn in memory by the software renderer; GL needs a window.
    if (o.headless && o.renderer == engine::RendererChoice::Gl) {
        return fail("option '--renderer gl' needs a window, not '--headless'");
    }
    if (o.screenshotDir && !o.autoplay) {
        return fail("option '--screenshot-dir' goes with '--autoplay'");
    }
    // A screenshot is taken at the end of the run, so a run that asks for one ends.
    if (o.screenshot && !o.frames) {
        // Comes after the `--profile` check, which therefore sees only a frame count that was
        // really typed. An explicit `--frames` is kept, and the picture then shows that run's last
        // frame.
        o.frames = 1;
    }
    return result;
}

// The text is fixed, so the window limits, the default size and the exit codes in it have to be
// kept in step with the code by hand.
std::string CommandLine::Usage() {
    return "Usage: letterwheel [options]\n"
           "\n"
           "Letterwheel: find the hidden words by swiping across the letters of the wheel.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR      where progress and settings are saved\n"
           "                      (default: $XDG_DATA_HOME/letterwheel or ~/.local/share/letterwheel)\n"
           "  --headless          run without a window or sound card, drawing into memory\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame to FILE (PNG); without --frames, after one frame\n"
           "  --window WxH        window size, each side 64 to 4096 (default 540x960)\n"
           "  --renderer gl|software  what the window draws with (default: gl on a real GPU,\n"
           "                      software otherwise)\n"
           "  --autoplay N        play N levels from the saved progress by dragging across the letters,\n"
           "                      printing one line per level; exit code 0 when all N were completed\n"
           "  --screenshot-dir DIR  with --autoplay: a screenshot after each level, written to DIR\n"
           "  --by-keyboard       with --autoplay: type the words and press Enter instead of dragging\n"
           "  --dictionary-url URL  the online dictionary's address (http:// or https://); without one,\n"
           "                      definitions come from the offline dictionary in the content\n"
           "  --dictionary-key KEY  the online dictionary's API key (process lists show it: prefer\n"
           "                      settings.json in the data directory)\n"
           "  --verbose           also show information lines on the terminal, not only warnings and\n"
           "                      errors (every line is in logs/letterwheel.log in the data directory)\n"
           "  --version           show the version and exit\n"
           "  --profile           with --frames or --autoplay: print at exit where a frame's time went,\n"
           "                      allocations per frame, frames drawn and skipped, peak memory\n"
           "  --help              show this help\n"
           "\n"
           "Exit codes: 0 done, 1 something could not be started or written (a screenshot, or the\n"
           "progress autoplay made), 2 bad options, 3 another game is already running with the same\n"
           "data directory, or it cannot be locked.\n"
           "\n"
           "Controls: drag across the letters with the mouse (or a finger) to form a word, or type\n"
           "its letters and press Enter (Backspace takes a letter back, Space shuffles); the mouse\n"
           "wheel scrolls lists; Escape goes back (twice on the home screen to quit).\n";
}

}  // namespace app
