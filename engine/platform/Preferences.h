#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/StorageStatus.h"

namespace engine {

class Scene;

// Small integers by key that outlive the process (flags such as "a guide was seen"), kept as a JSON object
// in a file of the data directory. Every change is written at once, atomically, so a flag set just before
// the process dies is not lost; a write that fails is logged and retried by the next change or Save().
// A file that exists but is not such an object is moved aside (and logged), never overwritten; one that
// cannot be read at all (or moved aside) is left alone and nothing is written for the rest of the run.
class Preferences {
  public:
    static constexpr std::string_view FileName = "preferences.json";
    // A few dozen flags take a kilobyte; a file far larger is not ours and is not read.
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    // The file of the scene's data directory.
    explicit Preferences(Scene& scene);
    explicit Preferences(std::filesystem::path file);

    // The stored value, or `defaultValue` when the key is absent.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Writes unsaved changes; true when nothing is left unsaved.
    bool Save();

    const std::filesystem::path& FilePath() const { return file; }
    // Whether saving works, and what the player has not been told yet.
    StorageStatus& Status() { return status; }

  private:
    void Load();

    std::filesystem::path file;
    std::map<std::string, int, std::less<>> values;
    bool dirty = false;
    StorageStatus status;
};

}  // namespace engine
