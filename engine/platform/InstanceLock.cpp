/*
 * Takes the lock once, in the constructor and without waiting, and records the result in outcome
 * and error. fd stays open only while the lock is held, which is what the destructor relies on.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / FileName;
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot open ") + file.string() + ": " + std::strerror(errno);
        return;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        outcome = Outcome::Acquired;
        return;
    }
    // errno is saved first, because building the message and closing the file may overwrite it.
    const int failure = errno;
    outcome = failure == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    error = std::string("cannot lock ") + file.string() + ": " + std::strerror(failure);
    ::close(fd);
    fd = -1;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) {
        ::close(fd);
    }
}

}  // namespace engine
