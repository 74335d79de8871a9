/*
 * Replaces files by writing a temporary neighbour and renaming it over the target, and sets old
 * files aside under a free name. The order in Write matters: the data is flushed before the rename
 * and the directory after it, so the name does not come to point at contents that are not yet on
 * the disk. MoveAside renames the original, whereas CopyAside reads it and passes the text through
 * Write.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/platform/FileReader.h"
#include "engine/platform/FileWriter.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<std::uint64_t> writes{0};

// Reads errno, so it must run before another call can change it.
std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The name is fixed, "save" giving "save.tmp", so RemoveLeftover can find what an earlier Write
// left. Staying in the same directory lets the rename replace the target in one step.
fs::path TemporaryFor(const fs::path& path) {
    fs::path temp = path;
    temp += ".tmp";
    return temp;
}

// A rename is durable only once the directory holding the names is on the disk as well.
std::optional<std::string> SyncDirectoryOf(const fs::path& path) {
    fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Reason("open the directory");
    }
    std::optional<std::string> failure;
    // Some file systems cannot sync a directory at all (EINVAL); there is nothing more to do on those.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        failure = Reason("fsync the directory");
    }
    ::close(fd);
    return failure;
}

std::optional<fs::path> FreeAsideName(const fs::path& path, std::string_view suffix) {
    std::error_code ec;
    for (int n = 1; n <= AtomicFile::MaxAsideNames; ++n) {
        fs::path aside = path;
        aside += std::string(suffix) + (n == 1 ? std::string() : "-" + std::to_string(n));
        // symlink_status does not follow links, so a dangling link counts as taken too.
        if (!fs::exists(fs::symlink_status(aside, ec))) {
            return aside;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const fs::path& path, std::string_view contents) {
    const fs::path temp = TemporaryFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Reason("open");
    }
    std::optional<std::string> failure;
    if (!FileWriter::WriteAll(fd, contents)) {
        failure = Reason("write");
    } else if (::fsync(fd) != 0) {
        failure = Reason("fsync");
    }
    // The descriptor is closed even after a failure, but the first reason is the one kept.
    if (::close(fd) != 0 && !failure) {
        failure = Reason("close");
    }
    if (!failure && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = Reason("rename");
    }
    if (failure) {
        ::unlink(temp.c_str());
        return failure;
    }
    ++writes;
    return SyncDirectoryOf(path);
}

std::uint64_t AtomicFile::WriteCount() {
    return writes.load();
}

void AtomicFile::RemoveLeftover(const fs::path& path) {
    ::unlink(TemporaryFor(path).c_str());
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& path, std::string_view suffix) {
    std::optional<fs::path> aside = FreeAsideName(path, suffix);
    if (!aside) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::rename(path, *aside, ec);
    if (ec) {
        return std::nullopt;
    }
    return aside;
}

std::optional<fs::path> AtomicFile::CopyAside(const fs::path& path, std::string_view suffix) {
    FileReader::Result original = FileReader::Read(path);
    if (original.kind != FileReader::Result::Kind::Read) {
        return std::nullopt;
    }
    std::optional<fs::path> aside = FreeAsideName(path, suffix);
    // Write returns a reason on failure and nothing on success, so a set value here counts as
    // failure.
    if (!aside || Write(*aside, original.text)) {
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
