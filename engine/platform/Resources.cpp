/*
 * Turns an extensionless resource path into a file under the root and reads it. Each lookup first
 * normalises the path and refuses one that leaves the root, then searches the disk, and only then
 * asks the optional fallback. LoadText reads whatever Locate finds, while WhenReady makes the same
 * checks to decide between calling back at once and fetching ahead.
 */
#include "engine/platform/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path root, std::shared_ptr<ResourceFallback> fallback)
    : root(std::move(root)), fallback(std::move(fallback)) {}

std::optional<fs::path> Resources::Relative(std::string_view path) {
    // A resource path never climbs out of the root.
    fs::path relative = fs::path(path).lexically_normal();
    // Normalising first leaves any climb at the front: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return relative;
}

std::optional<fs::path> Resources::OnDisk(const fs::path& relative) const {
    fs::path exact = root / relative;
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) {
        return exact;
    }
    fs::path dir = exact.parent_path();
    std::string stem = exact.filename().string();
    if (!fs::is_directory(dir, ec)) {
        return std::nullopt;
    }
    std::optional<fs::path> best;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // stem() drops only the last extension, so "level1" matches "level1.txt" but not
        // "level1.old.txt".
        if (entry.is_regular_file(ec) && entry.path().stem() == stem) {
            // Several extensions for one name: take the smallest name so the choice is stable.
            if (!best || entry.path().filename() < best->filename()) {
                best = entry.path();
            }
        }
    }
    return best;
}

std::optional<fs::path> Resources::Locate(std::string_view path) const {
    const std::optional<fs::path> relative = Relative(path);
    if (!relative) {
        return std::nullopt;
    }
    if (std::optional<fs::path> file = OnDisk(*relative)) {
        return file;
    }
    return fallback ? fallback->Fetch(*relative) : std::nullopt;
}

void Resources::WhenReady(std::string_view path, std::function<void()> ready) const {
    const std::optional<fs::path> relative = Relative(path);
    if (!relative || !fallback || OnDisk(*relative)) {
        // Runs inside this call, so the caller must be prepared for the callback before WhenReady
        // returns.
        ready();
        return;
    }
    fallback->FetchAhead(*relative, std::move(ready));
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto file = Locate(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file yields an empty string, not nothing.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
