#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The real executable as a child process, headless and without a display in its environment. Its standard
// output comes back through a pipe, line by line; its standard error goes to a file.
class GameProcess {
  public:
    GameProcess(std::vector<std::string> args, const std::filesystem::path& errFile);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0; }
    // The next line of output, or nothing once the output ends or the time is up.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit = std::chrono::seconds(120));
    // Stops reading: the game's next write to its output then fails (SIGPIPE, or EPIPE when ignored).
    void CloseOutput();
    void Signal(int signal) const;
    // The exit code, or 128 + the signal that ended it; -1 if it had to be killed after `limit`.
    int Wait(std::chrono::milliseconds limit = std::chrono::seconds(120));

  private:
    pid_t pid = -1;
    int out = -1;
    std::string pending;
    std::optional<int> exitCode;
};

// Runs the game to its end; the exit code as GameProcess::Wait gives it.
int RunGame(std::vector<std::string> args, const std::filesystem::path& errFile);

std::string ReadFile(const std::filesystem::path& path);

}  // namespace e2e
