#include "engine/platform/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

FileReader::Result Failure(const char* what, int error) {
    FileReader::Result result;
    result.kind = FileReader::Result::Kind::Failed;
    result.error = std::string(what) + ": " + std::strerror(error);
    return result;
}

FileReader::Result TooLarge(std::uintmax_t maxBytes) {
    FileReader::Result result;
    result.kind = FileReader::Result::Kind::Failed;
    result.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return result;
}

}  // namespace

FileReader::Result FileReader::Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // Non-blocking, so a FIFO left in the file's place cannot hang the start; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // A file in place of one of the directories means there is no such file either.
        return errno == ENOENT || errno == ENOTDIR ? Result{} : Failure("open", errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        return Failure("stat", error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        Result result;
        result.kind = Result::Kind::Failed;
        result.error = "not a regular file";
        return result;
    }
    if (std::uintmax_t(info.st_size) > maxBytes) {
        ::close(fd);
        return TooLarge(maxBytes);
    }
    Result result;
    result.kind = Result::Kind::Read;
    result.text.reserve(size_t(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            return Failure("read", error);
        }
        if (n == 0) {
            break;
        }
        // The file may be growing while it is read.
        if (result.text.size() + size_t(n) > maxBytes) {
            ::close(fd);
            return TooLarge(maxBytes);
        }
        result.text.append(buffer, size_t(n));
    }
    ::close(fd);
    return result;
}

}  // namespace engine
