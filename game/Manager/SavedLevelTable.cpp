/*
 * Keeps the states in a vector searched from the front, so first-stored order survives replacing
 * and removing.
 */
#include "game/Manager/SavedLevelTable.h"

#include <algorithm>

#include "game/Entity/SavedLevelData.h"

namespace Ferlo {

// Returns null for an unknown id, as it does when a null state was stored, so callers must check.
std::shared_ptr<SavedLevelData> SavedLevelTable::Find(std::string_view id) const {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == id; });
    return it == entries.end() ? nullptr : it->second;
}

void SavedLevelTable::Set(const std::string& id, std::shared_ptr<SavedLevelData> state) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == id; });
    if (it != entries.end()) {
        it->second = std::move(state);
    } else {
        entries.emplace_back(id, std::move(state));
    }
}

// An id that is not present leaves the table unchanged.
void SavedLevelTable::Remove(std::string_view id) {
    std::erase_if(entries, [&](const Entry& e) { return e.first == id; });
}

}  // namespace Ferlo
