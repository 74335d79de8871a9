#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace Ferlo {

// An optional on-screen log console: tagged lines appended to a text element, warnings and errors in colour,
// plus every exception the platform log reports while a console exists.
class Logger : public engine::Component {
  public:
    // Configured.
    engine::Handle<engine::Text> logText;  // the console; nothing is shown without one
    bool enableTextColor = false;
    engine::Color warningColor{1, 0.92f, 0.016f, 1};
    engine::Color errorColor{1, 0, 0, 1};

    // The console in use: the one registered, else the first found in the loaded scene; null if none.
    static Logger* Instance();

    // "[tag] message" on the console only.
    static void Log(std::string_view tag, std::string_view message);
    // "[tag] message" to the platform log as a warning or an error, and on the console in colour.
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

    // Eight uppercase hex digits, red, green, blue, alpha.
    static std::string HexRGBA(engine::Color color);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Initialize();
    void AppendLine(const std::string& line);
    void AppendColoredLine(const std::string& line, engine::Color color);
    void OnPlatformLog(const engine::LogMessage& message);

    static inline engine::Handle<Logger> instance;

    int listenerId = 0;
    // Exception lines may be reported on any thread; they reach the text on the main thread, in Update.
    std::mutex pendingLock;
    std::vector<std::string> pendingErrors;
};

}  // namespace Ferlo
