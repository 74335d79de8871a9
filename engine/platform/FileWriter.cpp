/*
 * Writes straight into the named file, cutting it to zero length first, so the old contents are
 * gone before the new ones arrive. WriteAll loops until everything is taken. Write then flushes,
 * closes and returns the first thing that went wrong.
 */
#include "engine/platform/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool FileWriter::WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than asked: after 3 of 10, the loop goes on with the
        // remaining 7.
        data.remove_prefix(size_t(n));
    }
    return true;
}

std::optional<std::string> FileWriter::Write(const std::filesystem::path& path, std::string_view contents) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        return std::string("open: ") + std::strerror(errno);
    }
    std::optional<std::string> failure;
    if (!WriteAll(fd, contents)) {
        failure = std::string("write: ") + std::strerror(errno);
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // A regular file's data may still be only in memory; a failure to store it is reported here or at
    // the close, not never.
    if (!failure && regular && ::fsync(fd) != 0) {
        failure = std::string("fsync: ") + std::strerror(errno);
    }
    if (::close(fd) != 0 && !failure) {
        failure = std::string("close: ") + std::strerror(errno);
    }
    // Only a regular file is removed; a device or pipe opened under this name stays in place.
    if (failure && regular) {
        ::unlink(path.c_str());
    }
    return failure;
}

}  // namespace engine
