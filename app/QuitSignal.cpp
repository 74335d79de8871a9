#include "app/QuitSignal.h"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {

// Written by the signal handler, read by the frame loop: the one thing a handler may safely touch.
volatile std::sig_atomic_t quitRequested = 0;

void OnQuitSignal(int) {
    quitRequested = 1;
}

}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // A closed terminal (SIGHUP) is the same request to stop as Ctrl+C or SIGTERM.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    // Output piped into a reader that has gone (`| head`) must not kill the game before it saves: a failed
    // write is reported by the write itself.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool QuitSignal::Requested() {
    return quitRequested != 0;
}

}  // namespace app
