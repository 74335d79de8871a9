#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/InstalledFiles.h"

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::CommandLine::Parse(args, Env("HOME"), Env("XDG_DATA_HOME"));
    if (parsed.error) {
        std::cerr << "letterwheel: " << *parsed.error << "\nTry 'letterwheel --help'.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "letterwheel " << engine::BuildVersion::Text() << "\n";
        return 0;
    }
    // The terminal is for what went wrong; the log file in the data directory has every line.
    engine::Log::SetEchoLevel(parsed.options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    // The files installed beside the executable, unless the environment points the content elsewhere.
    const auto files =
        engine::InstalledFiles::For(engine::InstalledFiles::RunningExecutable(argc > 0 ? argv[0] : ""),
                                    "letterwheel", Env("LW_CONTENT_DIR"));
    app::App game(std::move(parsed.options), files.content, files.fonts);
    return game.Run();
}
