#include "engine/web/WebContent.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A file from the page's own server, waited for. The game reads a level when it is opened (a few kilobytes
// from the browser's cache or the server), and the definitions once; a request the page makes itself needs
// no cross-origin permission. The bytes come back as they are (one character per byte).
EM_JS(char*, lw_content_get, (const char* url, int* length, int* status), {
    var request = new XMLHttpRequest();
    request.open("GET", encodeURI(UTF8ToString(url)), false);
    request.overrideMimeType("text/plain; charset=x-user-defined");
    try {
        request.send(null);
    } catch (e) {
        HEAP32[status >> 2] = 0;
        return 0;
    }
    HEAP32[status >> 2] = request.status;
    if (request.status != 200) {
        return 0;
    }
    var text = request.responseText;
    var bytes = _malloc(text.length + 1);
    for (var i = 0; i < text.length; ++i) {
        HEAPU8[bytes + i] = text.charCodeAt(i) & 0xff;
    }
    HEAP32[length >> 2] = text.length;
    return bytes;
});

}  // namespace

WebContent::WebContent(std::filesystem::path root, std::string baseUrl, std::string_view index)
    : root(std::move(root)), baseUrl(std::move(baseUrl)) {
    for (size_t start = 0; start < index.size();) {
        const size_t end = std::min(index.find('\n', start), index.size());
        const std::string_view line = index.substr(start, end - start);
        start = end + 1;
        const std::filesystem::path file(line);
        if (line.empty() || file.is_absolute() || file.lexically_normal() != file) {
            continue;
        }
        std::filesystem::path key = file;
        key.replace_extension();
        files.emplace(key.generic_string(), std::string(line));
    }
}

std::optional<std::filesystem::path> WebContent::Fetch(const std::filesystem::path& relative) {
    const auto it = files.find(relative.generic_string());
    if (it == files.end()) {
        return std::nullopt;
    }
    const std::string url = baseUrl + it->second;
    int length = 0;
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> bytes(lw_content_get(url.c_str(), &length, &status),
                                                      &std::free);
    if (!bytes) {
        Log::Error("[Web] Cannot fetch " + it->second + " from the server (status " + std::to_string(status) +
                   ")");
        return std::nullopt;
    }
    const std::filesystem::path path = root / it->second;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    if (!out.write(bytes.get(), length) || !out.flush()) {
        Log::Error("[Web] Cannot keep " + it->second + " in memory");
        return std::nullopt;
    }
    // Fetched once: from now on it is an ordinary file among the others.
    files.erase(it);
    return path;
}

}  // namespace engine
