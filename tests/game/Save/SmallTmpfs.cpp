/*
 * Mounts a size-limited tmpfs over the directory in the constructor and detaches it in the
 * destructor, while Fill writes blocks until the kernel reports that no space is left.
 */
#include "SmallTmpfs.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Ferlo {

SmallTmpfs::SmallTmpfs(int kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
        mounted = true;
    } else {
        error = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
}

SmallTmpfs::~SmallTmpfs() {
    // This body runs before the directory member is destroyed, so the mount is detached from the
    // path first.
    if (mounted) {
        ::umount2(Path().c_str(), MNT_DETACH);
    }
}

bool SmallTmpfs::Fill(const std::string& name) {
    int fd = ::open((Path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(4096, 'x');
    bool full = false;
    // The bound ends the loop after about 400 MB if the disk never fills.
    for (int i = 0; i < 100000; ++i) {
        if (::write(fd, block.data(), block.size()) < 0) {
            // Other write errors also stop the loop but do not count as full.
            full = errno == ENOSPC;
            break;
        }
    }
    ::close(fd);
    return full;
}

}  // namespace Ferlo
