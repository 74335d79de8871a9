/*
 * Starts an Xvfb process, learns its display number through a pipe and ends the process on
 * destruction. The constructor reports failure only by leaving the name empty, so callers ask
 * Running() before they use Name().
 */
#include "XvfbDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

XvfbDisplay::XvfbDisplay(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    // Xvfb picks a free display itself and writes its number to this descriptor once it accepts clients.
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    // These pointers look into the strings of `args`, which must stay unchanged until the spawn.
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    const bool spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, the read below meets end of file if Xvfb exits without
    // answering, instead of waiting out the timeout.
    close(fds[1]);
    if (!spawned) {
        // A failed spawn leaves pid unspecified, and the destructor signals any pid above zero.
        pid = -1;
        close(fds[0]);
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) {
        name = ":" + number;
    }
}

XvfbDisplay::~XvfbDisplay() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        // Reaps the child, so no zombie is left behind.
        waitpid(pid, nullptr, 0);
    }
}

bool XvfbDisplay::ToolsAvailable() {
    return std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") == 0;
}
