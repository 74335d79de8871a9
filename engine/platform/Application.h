#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the application around it: the frame rate to aim for, opening a web page in the
// system browser, and ending the program. The app's frame loop reads the target and the quit request.
class Application {
  public:
    // Hands a checked web address to whatever shows it; true when it was handed over.
    using UrlOpener = std::function<bool(const std::string& url)>;

    // On the desktop, addresses open with xdg-open.
    Application();

    int TargetFrameRate() const { return targetFrameRate; }
    // Frames per second; 0 or less leaves the pace to the display.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // Opens an http or https address; anything else (file:, javascript:, a bare path, spaces or control
    // characters) is refused and logged. The address itself is never logged: it may carry a key.
    bool OpenURL(std::string_view url);
    // Opens a page shipped with the game, an existing regular file, as a file:// address through the same
    // opener; anything else is refused and logged.
    bool OpenLocalFile(const std::filesystem::path& path);
    // The file:// address of a path, made absolute, its bytes outside the safe set percent-encoded.
    static std::string FileUrl(const std::filesystem::path& path);
    void SetUrlOpener(UrlOpener opener) { urlOpener = std::move(opener); }
    static bool IsWebAddress(std::string_view url);

    // Asks the frame loop to end after the current frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // The platform the game runs on, as a short name ("Linux", "Windows", "macOS", "Android").
    static std::string_view Platform();

  private:
    int targetFrameRate = 60;
    bool quitRequested = false;
    UrlOpener urlOpener;
};

}  // namespace engine
