#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Keeps a second copy of the program off a data directory that one is already using: two games on one
// directory would each write their own progress over the other's. The lock is an advisory lock on a file in
// the directory, held while this object lives and dropped by the system when the process ends in any way,
// so a crash or a kill never leaves a stale lock behind.
class InstanceLock {
  public:
    enum class Outcome {
        Acquired,
        // Another process holds the directory.
        HeldElsewhere,
        // The lock file cannot be made (a read-only directory): nothing can be saved there anyway.
        Unavailable,
    };

    static constexpr std::string_view FileName = "instance.lock";

    explicit InstanceLock(const std::filesystem::path& directory);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome Result() const { return outcome; }
    // Why the lock is unavailable.
    const std::string& Error() const { return error; }

  private:
    int fd = -1;
    Outcome outcome = Outcome::Unavailable;
    std::string error;
};

}  // namespace engine
