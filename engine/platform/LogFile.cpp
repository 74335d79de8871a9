/*
 * Copies log messages into one text file per session. The constructor makes the directory, shifts
 * the older files up by one age and opens a fresh file; only then does it register Write as a
 * listener, so no message reaches a stream that is not open. The destructor unregisters before the
 * members go away, and the mutex in Write keeps messages from mixing.
 */
#include "engine/platform/LogFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Age 0 is the current session: the name "game" gives game.log for age 0 and game.2.log for age 2.
fs::path SessionFile(const fs::path& directory, std::string_view name, int age) {
    std::string file(name);
    if (age > 0) {
        file += "." + std::to_string(age);
    }
    return directory / (file + ".log");
}

// "2026-05-01 14:03:07.412Z": UTC, so lines from players in different places read the same way.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    // The date part is 19 characters long, so the milliseconds start at text[19], over the
    // terminator strftime left.
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

LogFile::LogFile(fs::path directory, std::string_view name, int keptSessions)
    : path(SessionFile(directory, name, 0)) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    Rotate(directory, name, keptSessions);
    out.open(path, std::ios::out | std::ios::trunc);
    if (!out) {
        Log::Warning("[LogFile] Cannot write the log file " + path.string());
        return;
    }
    listenerId = Log::AddListener([this](const LogMessage& message) { Write(message); });
}

LogFile::~LogFile() {
    if (listenerId != 0) {
        Log::RemoveListener(listenerId);
    }
}

void LogFile::Rotate(const fs::path& directory, std::string_view name, int keptSessions) {
    // Oldest first, so no rename lands on a file still to be moved. Failures only mean older logs stay.
    std::error_code ec;
    // With 5 kept sessions age 4 is removed, then ages 3 down to 0 become 4 down to 1, which frees
    // age 0 for the new file.
    fs::remove(SessionFile(directory, name, keptSessions - 1), ec);
    for (int age = keptSessions - 2; age >= 0; --age) {
        const fs::path from = SessionFile(directory, name, age);
        if (fs::exists(from, ec)) {
            fs::rename(from, SessionFile(directory, name, age + 1), ec);
        }
    }
}

void LogFile::Write(const LogMessage& message) {
    const std::string stamp = Timestamp();
    std::lock_guard lock(mutex);
    out << stamp << " [" << Log::LevelName(message.level) << "] " << message.text << "\n";
    if (!message.stackTrace.empty()) {
        out << message.stackTrace << (message.stackTrace.ends_with('\n') ? "" : "\n");
    }
    out.flush();
}

}  // namespace engine
