/*
 * Formats tagged lines and appends them to a text element, sending warnings and errors to the
 * platform log as well. The static entry points look the console up on each call and skip it when
 * there is none. Exceptions from the platform log take another path: a listener queues them under
 * a lock, and Update later moves them to the text. That listener lives from Initialize until
 * OnDestroy.
 */
#include "game/Utils/Logger.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "game/Utils/LoadedScene.h"

namespace Ferlo {

namespace {

std::string Tagged(std::string_view tag, std::string_view message) {
    return "[" + std::string(tag) + "] " + std::string(message);
}

}  // namespace

Logger* Logger::Instance() {
    if (Logger* stored = instance.Get()) {
        return stored;
    }
    engine::Scene* scene = LoadedScene::Get();
    Logger* found = scene ? scene->FindObjectOfType<Logger>() : nullptr;
    if (found) {
        // A call may come before Awake has run, so the console found is registered here; its own
        // Awake then changes nothing.
        found->Initialize();
    }
    return found;
}

void Logger::Log(std::string_view tag, std::string_view message) {
    if (Logger* logger = Instance()) {
        logger->AppendLine(Tagged(tag, message));
    }
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    std::string line = Tagged(tag, message);
    engine::Log::Warning(line);
    if (Logger* logger = Instance()) {
        logger->AppendColoredLine(line, logger->warningColor);
    }
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    std::string line = Tagged(tag, message);
    engine::Log::Error(line);
    if (Logger* logger = Instance()) {
        logger->AppendColoredLine(line, logger->errorColor);
    }
}

std::string Logger::HexRGBA(engine::Color color) {
    // Clamping keeps a channel within two digits: 0.92 becomes 234.6, rounds to 235 and prints as
    // EB.
    auto byte = [](float v) { return unsigned(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); };
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return hex;
}

void Logger::Awake() {
    if (Logger* stored = instance.Get(); stored && stored != this) {
        engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
        // The extra console gets no listener, so its id stays 0 and its OnDestroy has nothing to
        // remove.
        return;
    }
    Initialize();
}

void Logger::Initialize() {
    // Both Instance and Awake lead here; a second listener would queue every exception twice.
    if (listenerId != 0) {
        return;
    }
    instance = this;
    listenerId = engine::Log::AddListener([this](const engine::LogMessage& m) { OnPlatformLog(m); });
}

void Logger::OnDestroy() {
    if (listenerId != 0) {
        // The listener captures this object, so it must not outlive it.
        engine::Log::RemoveListener(listenerId);
        listenerId = 0;
    }
}

void Logger::OnPlatformLog(const engine::LogMessage& message) {
    // LogWarning and LogError append their own lines, so passing those levels on here would show
    // them twice.
    if (message.level != engine::LogLevel::Exception) {
        return;
    }
    std::string stack = message.stackTrace;
    if (!stack.empty()) {
        stack.pop_back();  // the trace ends in a line feed
    }
    std::lock_guard lock(pendingLock);
    pendingErrors.push_back(message.text + "\n" + stack);
}

void Logger::Update() {
    std::vector<std::string> lines;
    {
        // The swap keeps the lock short. Appending happens after its release, so an exception
        // reported meanwhile can still take this non-recursive mutex.
        std::lock_guard lock(pendingLock);
        lines.swap(pendingErrors);
    }
    for (const std::string& line : lines) {
        AppendColoredLine(line, errorColor);
    }
}

void Logger::AppendLine(const std::string& line) {
    if (engine::Text* text = logText.Get()) {
        text->SetText(text->GetText() + "\n" + line);
    }
}

void Logger::AppendColoredLine(const std::string& line, engine::Color color) {
    AppendLine(enableTextColor ? "<color=#" + HexRGBA(color) + ">" + line + "</color>" : line);
}

}  // namespace Ferlo
