/*
 * Runs a program as a child process, reads its standard output line by line through a pipe and
 * collects how it ended. The constructor spawns the child and keeps the pipe's read end, ReadLine
 * holds bytes beyond the first newline in pending for the next call, and Wait reaps the child once
 * and remembers the result in exitCode. A child that writes a lot must be drained before Wait, as
 * RunGame does, because it blocks on a full pipe and would not exit.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "tests/support/GameCommand.h"

namespace e2e {

GameProcess::GameProcess(std::vector<std::string> args, const std::filesystem::path& errFile) {
    const testsupport::GameCommand command(std::move(args));
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy that dup2 puts on
    // standard output loses the flag and survives. On failure pid and out stay -1, so Started is
    // false.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (posix_spawn(&pid, command.Argv()[0], &actions, nullptr, command.Argv(), command.Env()) != 0) {
        pid = -1;
    }
    // The parent has to give up its write end as well, or reading would never see the end of the
    // output after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out = pipeFds[0];
}

GameProcess::~GameProcess() {
    // An empty exitCode means the child has not been reaped. A reaped pid may already belong to
    // another process, so it must not be killed here.
    if (pid > 0 && !exitCode) {
        ::kill(pid, SIGKILL);
        Wait();
    }
    CloseOutput();
}

std::optional<std::string> GameProcess::ReadLine(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Buffered lines are served before the clock or the descriptor is looked at, so they still
        // come back after CloseOutput.
        if (size_t newline = pending.find('\n'); newline != std::string::npos) {
            std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (out < 0 || left.count() <= 0) {
            return std::nullopt;
        }
        pollfd ready{out, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the time left is worked out
        // afresh.
        if (::poll(&ready, 1, int(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n <= 0) {
            return std::nullopt;
        }
        pending.append(buffer, size_t(n));
    }
}

void GameProcess::CloseOutput() {
    if (out >= 0) {
        ::close(out);
        out = -1;
    }
}

void GameProcess::Signal(int signal) const {
    if (pid > 0) {
        ::kill(pid, signal);
    }
}

int GameProcess::Wait(std::chrono::milliseconds limit) {
    if (exitCode) {
        return *exitCode;
    }
    if (pid <= 0) {
        return -1;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            exitCode = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by SIGKILL (9) gives 137, one ended by SIGPIPE (13) gives 141.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *exitCode;
}

int RunGame(std::vector<std::string> args, const std::filesystem::path& errFile) {
    GameProcess game(std::move(args), errFile);
    while (game.ReadLine()) {
    }
    return game.Wait();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace e2e
