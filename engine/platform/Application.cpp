/*
 * Checks what the game wants opened and passes it to a replaceable opener, which starts as the
 * desktop one. Web addresses must pass IsWebAddress; local files must exist and are turned into a
 * file address by FileUrl, so they do not go through the web check. Both routes return the
 * opener's own answer, or false when the check fails or no opener is set.
 */
#include "engine/platform/Application.h"

#include <cctype>

#include <cstring>
#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

Application::Application() : urlOpener(DesktopUrlOpener{}) {}

bool Application::IsWebAddress(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest) {
        return false;
    }
    for (char c : url) {
        // Where char is signed, a byte such as 0xC3 would be negative and be refused below as a
        // control character.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[Application] Refused to open an address that is not an http or https web address.");
        return false;
    }
    if (!urlOpener) {
        Log::Warning("[Application] No way to open web addresses on this platform.");
        return false;
    }
    return urlOpener(std::string(url));
}

bool Application::OpenLocalFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warning("[Application] There is no file " + path.string() + " to open.");
        return false;
    }
    if (!urlOpener) {
        Log::Warning("[Application] No way to open web addresses on this platform.");
        return false;
    }
    return urlOpener(FileUrl(path));
}

std::string Application::FileUrl(const std::filesystem::path& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(path).lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("/-._~", c)) {
            url += c;
        } else {
            url += '%';
            // The high half of the byte comes first: a space, 0x20, gives the digits 2 and 0, so
            // it becomes %20.
            url += Hex[byte >> 4];
            url += Hex[byte & 0xF];
        }
    }
    return url;
}

std::string_view Application::Platform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

}  // namespace engine
