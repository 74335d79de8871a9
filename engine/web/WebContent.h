#pragma once

#include <emscripten/fetch.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Resources.h"

namespace engine {

// The content a page does not download before the game starts (level files, definitions), fetched from the
// page's server the first time the game looks for it (or ahead of that, without waiting, when it says it will
// need it soon) and kept in the content directory from then on. The browser's cache keeps it across visits.
// Which files there are comes from an index written with the build, one path per line, relative to the
// content directory.
class WebContent : public ResourceFallback {
  public:
    // `root`: where the game looks for resources; `baseUrl`: where the same paths are on the server.
    WebContent(std::filesystem::path root, std::string baseUrl, std::string_view index);

    std::optional<std::filesystem::path> Fetch(const std::filesystem::path& relative) override;
    void FetchAhead(const std::filesystem::path& relative, std::function<void()> done) override;

  private:
    struct Ahead {
        WebContent* owner;
        std::string key;
        std::vector<std::function<void()>> done;
    };
    static void Arrived(emscripten_fetch_t* fetch);
    // Writes what came under the root and takes it off the index; false when it cannot be kept.
    bool Keep(const std::string& key, const char* bytes, size_t length);

    std::filesystem::path root;
    std::string baseUrl;
    // Resource path without extension -> the file's path, as the index lists it.
    std::map<std::string, std::string, std::less<>> files;
    // Fetched ahead, by resource path, with who waits for each.
    std::map<std::string, std::unique_ptr<Ahead>> ahead;
};

}  // namespace engine
