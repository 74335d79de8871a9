#include "engine/platform/DesktopUrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Child side: report errno through the pipe and leave without running any of the parent's clean-up.
[[noreturn]] void Fail(int reportFd) {
    int error = errno;
    [[maybe_unused]] ssize_t n = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

bool DesktopUrlOpener::operator()(const std::string& url) const {
    // Everything the children need is prepared here: between fork and exec only async-signal-safe calls.
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        Log::Error(std::string("[Application] Cannot open the web address: pipe: ") + std::strerror(errno));
        return false;
    }
    pid_t child = ::fork();
    if (child < 0) {
        int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        Log::Error(std::string("[Application] Cannot open the web address: fork: ") + std::strerror(error));
        return false;
    }
    if (child == 0) {
        // The intermediate child starts the opener and exits at once, so the opener is adopted by init and
        // reaped there.
        ::close(report[0]);
        pid_t opener = ::fork();
        if (opener < 0) {
            Fail(report[1]);
        }
        if (opener > 0) {
            ::_exit(0);
        }
        ::setsid();
        int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            if (null > STDERR_FILENO) {
                ::close(null);
            }
        }
        ::execvp(argv[0], argv);
        Fail(report[1]);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec; a failure sends its errno first.
    int error = 0;
    ssize_t n;
    do {
        n = ::read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == ssize_t(sizeof error)) {
        Log::Error("[Application] Cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace engine
