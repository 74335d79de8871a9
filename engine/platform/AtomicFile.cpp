#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes everything, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const fs::path& path, std::string_view contents) {
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Reason("open");
    }
    std::optional<std::string> failure;
    if (!WriteAll(fd, contents)) {
        failure = Reason("write");
    } else if (::fsync(fd) != 0) {
        failure = Reason("fsync");
    }
    if (::close(fd) != 0 && !failure) {
        failure = Reason("close");
    }
    if (!failure && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = Reason("rename");
    }
    if (failure) {
        ::unlink(temp.c_str());
    }
    return failure;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += n == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) {
            continue;
        }
        fs::rename(path, aside, ec);
        if (ec) {
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace engine
