/*
 * Keeps the states in a vector, for their order, and each id's index in a hash map. Every change
 * has to leave the two in agreement.
 */
#include "game/Manager/SavedLevelTable.h"

#include "game/Entity/SavedLevelData.h"

namespace Ferlo {

std::shared_ptr<SavedLevelData> SavedLevelTable::Find(std::string_view id) const {
    auto it = positions.find(std::string(id));
    return it == positions.end() ? nullptr : entries[it->second].second;
}

void SavedLevelTable::Set(const std::string& id, std::shared_ptr<SavedLevelData> state) {
    // The size before appending is the index a new entry will get.
    auto [it, added] = positions.try_emplace(id, entries.size());
    if (added) {
        entries.emplace_back(id, std::move(state));
    } else {
        entries[it->second].second = std::move(state);
    }
}

void SavedLevelTable::Remove(std::string_view id) {
    auto it = positions.find(std::string(id));
    if (it == positions.end()) {
        return;
    }
    const size_t at = it->second;
    positions.erase(it);
    entries.erase(entries.begin() + std::ptrdiff_t(at));
    // Later entries have moved down one: removing index 1 of four turns 2 and 3 into 1 and 2.
    for (auto& [key, position] : positions) {
        if (position > at) {
            --position;
        }
    }
}

}  // namespace Ferlo
