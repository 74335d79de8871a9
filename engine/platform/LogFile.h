#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Every line of the platform log, also written to a file a player can attach to a bug report. Each session
// writes "<name>.log" in `directory`; opening moves the sessions before it to "<name>.1.log" (the last one),
// "<name>.2.log", ..., and drops the oldest, so `keptSessions` files at most stay, this one included.
// Lines are flushed as they come, so a crash loses nothing that was logged before it.
class LogFile {
  public:
    static constexpr int DefaultKeptSessions = 5;

    LogFile(std::filesystem::path directory, std::string_view name, int keptSessions = DefaultKeptSessions);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False when the file could not be opened (logged as a warning); the game goes on without it.
    bool IsOpen() const { return listenerId != 0; }
    const std::filesystem::path& Path() const { return path; }

  private:
    void Rotate(const std::filesystem::path& directory, std::string_view name, int keptSessions);
    void Write(const LogMessage& message);

    std::filesystem::path path;
    std::mutex mutex;
    std::ofstream out;
    int listenerId = 0;
};

}  // namespace engine
