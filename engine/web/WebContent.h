#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"

namespace engine {

// The content a page does not download before the game starts (level files, definitions), fetched from the
// page's server the first time the game looks for it and kept in the content directory from then on. The
// browser's cache keeps it across visits. Which files there are comes from an index written with the build,
// one path per line, relative to the content directory.
class WebContent : public ResourceFallback {
  public:
    // `root`: where the game looks for resources; `baseUrl`: where the same paths are on the server.
    WebContent(std::filesystem::path root, std::string baseUrl, std::string_view index);

    std::optional<std::filesystem::path> Fetch(const std::filesystem::path& relative) override;
    size_t Size() const { return files.size(); }

  private:
    std::filesystem::path root;
    std::string baseUrl;
    // Resource path without extension -> the file's path, as the index lists it.
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace engine
