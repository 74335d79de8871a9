#pragma once

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testsupport {

// The real executable's command line and environment for a child process, as posix_spawn takes them: the
// game first, then `args`, and this process's environment without a display, so the child runs headless.
class GameCommand {
  public:
    explicit GameCommand(std::vector<std::string> arguments) : args(std::move(arguments)) {
        for (char** e = environ; *e; ++e) {
            const std::string_view entry(*e);
            if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=")) {
                env.push_back(*e);
            }
        }
        env.push_back(nullptr);
        args.insert(args.begin(), LW_GAME_EXECUTABLE);
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
    }
    GameCommand(const GameCommand&) = delete;
    GameCommand& operator=(const GameCommand&) = delete;

    char* const* Argv() const { return argv.data(); }
    char* const* Env() const { return env.data(); }

  private:
    std::vector<std::string> args;
    std::vector<char*> argv;
    std::vector<char*> env;
};

}  // namespace testsupport
