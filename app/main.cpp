#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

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
    // The content shipped with the source tree, unless the environment points elsewhere.
    std::string content = Env("LW_CONTENT_DIR");
    app::App game(std::move(parsed.options), content.empty() ? LW_CONTENT_DIR : content);
    return game.Run();
}
