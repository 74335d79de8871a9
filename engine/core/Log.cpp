/*
 * Sends each message to stderr, if echo is on and the level is high enough, and then to the
 * registered listeners. Settings and the listener list sit in one process-wide state behind a
 * mutex; Write copies the list under the lock and calls the copies after releasing it. LogCapture
 * is a listener tied to an object's lifetime.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation finds it ready; C++ makes
// that first construction thread-safe.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text, std::string_view stackTrace) {
    LogMessage message{level, std::string(text), std::string(stackTrace)};
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(State().mutex);
        // Relies on LogLevel being declared from least to most serious.
        if (State().echo && level >= State().echoLevel) {
            // A string_view need not end in a null character, so the length is passed along.
            // Printing under the lock keeps echoed messages in one piece across threads.
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        }
        listeners.reserve(State().listeners.size());
        // Adding or removing a listener during delivery takes effect from the next message, as
        // this one goes to the copies.
        for (auto& entry : State().listeners) {
            listeners.push_back(entry.second);
        }
    }
    // Outside the lock, so a listener may log in turn.
    for (auto& listener : listeners) {
        listener(message);
    }
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

// An id that is not registered removes nothing.
void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Log::SetEchoLevel(LogLevel lowest) {
    std::lock_guard lock(State().mutex);
    State().echoLevel = lowest;
}

// The listener holds `this`, which is why copying is deleted. `messages` is declared before
// `listenerId` and therefore exists before the first message can arrive.
LogCapture::LogCapture()
    : listenerId(Log::AddListener([this](const LogMessage& message) { messages.push_back(message); })) {}

LogCapture::~LogCapture() {
    Log::RemoveListener(listenerId);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& m : messages) {
        if (m.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// One message has to satisfy both conditions; the level must match exactly, not merely be reached.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& m : messages) {
        if (m.level == level && m.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
