#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ferlo {

class SavedLevelData;

// The saved states of started levels by level id, in the order they were first stored (the order the save
// section lists them in). Storing under an id already present replaces that state in its place. States are
// shared with the level being played, which keeps reading its own after completion drops it from here.
// Finding and storing take constant time, so reading a save with many states stays linear.
class SavedLevelTable {
  public:
    using Entry = std::pair<std::string, std::shared_ptr<SavedLevelData>>;

    std::shared_ptr<SavedLevelData> Find(std::string_view id) const;
    void Set(const std::string& id, std::shared_ptr<SavedLevelData> state);
    void Remove(std::string_view id);
    void Clear() {
        entries.clear();
        positions.clear();
    }

    const std::vector<Entry>& Entries() const { return entries; }
    size_t Size() const { return entries.size(); }

  private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> positions;  // id -> index in entries
};

}  // namespace Ferlo
