#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where resources come from that are not on disk from the start: a page gets them from its server the first
// time they are looked for, so it need not download the whole content before the game starts.
class ResourceFallback {
  public:
    virtual ~ResourceFallback() = default;
    // Puts the file that serves `relative` (a normalised resource path inside the root, without extension)
    // where the resources are looked for and returns its path; nothing when there is no such resource.
    virtual std::optional<std::filesystem::path> Fetch(const std::filesystem::path& relative) = 0;
    // Starts getting `relative` without waiting for it; `done` runs on the main thread once Fetch would not
    // wait any more (the file is there, or is known to be missing).
    virtual void FetchAhead(const std::filesystem::path& relative, std::function<void()> done) = 0;
};

// Text resources addressed by a path relative to a resource root, written without an extension
// ("LevelFiles_Grid/Pack/Chapter/level1"); the file may carry any extension on disk.
class Resources {
  public:
    explicit Resources(std::filesystem::path root, std::shared_ptr<ResourceFallback> fallback = nullptr);

    const std::filesystem::path& Root() const { return root; }

    // The whole text of the resource, or nothing when no file matches.
    std::optional<std::string> LoadText(std::string_view path) const;

    // The file on disk that serves the resource path (after the fallback has put it there), or nothing.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    // Calls `ready` once reading the resource costs no wait: at once when it is on disk, cannot exist or
    // there is no fallback; otherwise when the fallback has it (or knows it is missing). Reading it before
    // then still works; it waits.
    void WhenReady(std::string_view path, std::function<void()> ready) const;

  private:
    // The resource path made relative and normal; nothing when it would leave the root.
    static std::optional<std::filesystem::path> Relative(std::string_view path);
    std::optional<std::filesystem::path> OnDisk(const std::filesystem::path& relative) const;

    std::filesystem::path root;
    std::shared_ptr<ResourceFallback> fallback;
};

}  // namespace engine
