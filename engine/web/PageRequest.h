#pragma once

#include <optional>
#include <string>

namespace engine {

// A file from the page's own server, waited for: for what is small and needed before the game can go on
// (a level file that has not arrived yet, the site's settings). A request the page makes to its own server
// needs no cross-origin permission. The bytes come back as they are.
class PageRequest {
  public:
    // `url` relative to the page; nothing, with the HTTP status (0: no reply), when it is not there.
    static std::optional<std::string> Get(const std::string& url, int* status = nullptr);
};

}  // namespace engine
