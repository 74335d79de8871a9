#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel level;
    std::string text;
    std::string stackTrace;
};

// The platform log: one stream for the whole process. Messages at or above the echo level go to stderr unless
// muted; every message goes to every listener.
class Log {
  public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text, std::string_view stackTrace = {});

    // Returns an id for RemoveListener. Listeners run on the thread that logs.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Quiets stderr (tests keep their output readable); listeners still hear everything.
    static void SetEchoToStderr(bool echo);
    // The least important level stderr shows (Info, everything, unless set): a player's terminal shows
    // only what went wrong.
    static void SetEchoLevel(LogLevel lowest);
    // "info", "warning", "error", "exception".
    static const char* LevelName(LogLevel level);
};

// Collects every message while alive; tests read what was logged.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { messages.clear(); }

  private:
    std::vector<LogMessage> messages;
    int listenerId;
};

}  // namespace engine
