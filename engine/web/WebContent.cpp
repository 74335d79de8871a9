#include "engine/web/WebContent.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/web/PageRequest.h"

namespace engine {

namespace {

// A path as a URL has it: letters, digits, "-._~" and "/" as they are, every other byte (a space in a
// chapter's name) as %XX.
std::string EncodedPath(std::string_view path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 15];
        }
    }
    return encoded;
}

}  // namespace

WebContent::WebContent(std::filesystem::path root, std::string baseUrl, std::string_view index)
    : root(std::move(root)), baseUrl(std::move(baseUrl)) {
    for (size_t start = 0; start < index.size();) {
        const size_t end = std::min(index.find('\n', start), index.size());
        const std::string_view line = index.substr(start, end - start);
        start = end + 1;
        const std::filesystem::path file(line);
        // Only paths inside the content directory: the index names where fetched files are written.
        if (line.empty() || file.is_absolute() || file.lexically_normal() != file || *file.begin() == "..") {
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
    const std::string url = baseUrl + EncodedPath(it->second);
    // Read before it has arrived: the game waits (a level is a few kilobytes, from the browser's cache or
    // the server).
    int status = 0;
    const std::optional<std::string> bytes = PageRequest::Get(url, &status);
    if (!bytes) {
        Log::Error("[Web] Cannot fetch " + it->second + " from the server (status " + std::to_string(status) +
                   ")");
        return std::nullopt;
    }
    const std::filesystem::path path = root / it->second;
    if (!Keep(it->first, bytes->data(), bytes->size())) {
        return std::nullopt;
    }
    return path;
}

bool WebContent::Keep(const std::string& key, const char* bytes, size_t length) {
    const auto it = files.find(key);
    if (it == files.end()) {
        return true;  // kept already
    }
    const std::filesystem::path path = root / it->second;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    if (!out.write(bytes, std::streamsize(length)) || !out.flush()) {
        Log::Error("[Web] Cannot keep " + it->second + " in memory");
        return false;
    }
    // Fetched once: from now on it is an ordinary file among the others.
    files.erase(it);
    return true;
}

void WebContent::FetchAhead(const std::filesystem::path& relative, std::function<void()> done) {
    const std::string key = relative.generic_string();
    const auto file = files.find(key);
    if (file == files.end()) {
        done();
        return;
    }
    if (const auto waiting = ahead.find(key); waiting != ahead.end()) {
        waiting->second->done.push_back(std::move(done));
        return;
    }
    auto request = std::make_unique<Ahead>(Ahead{this, key, {}});
    request->done.push_back(std::move(done));
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.userData = request.get();
    attr.onsuccess = Arrived;
    attr.onerror = Arrived;
    const std::string url = baseUrl + EncodedPath(file->second);
    ahead.emplace(key, std::move(request));
    emscripten_fetch(&attr, url.c_str());
}

void WebContent::Arrived(emscripten_fetch_t* fetch) {
    auto& request = *static_cast<Ahead*>(fetch->userData);
    WebContent& content = *request.owner;
    if (fetch->status == 200) {
        content.Keep(request.key, fetch->data, size_t(fetch->numBytes));
    } else {
        // Left on the index: reading it later tries again, and says what went wrong.
        Log::Warning("[Web] Fetching " + request.key + " ahead failed (status " +
                     std::to_string(fetch->status) + ")");
    }
    emscripten_fetch_close(fetch);
    const auto node = content.ahead.extract(request.key);
    for (const std::function<void()>& done : node.mapped()->done) {
        done();
    }
}

}  // namespace engine
