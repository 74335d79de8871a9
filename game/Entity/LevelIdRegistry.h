#pragma once

#include <map>
#include <string>

namespace Ferlo {

// The ids the levels of one catalogue have claimed as they were read. Saved progress is kept by level id, so
// a level whose id another level already has would play on that level's progress; it is refused instead.
class LevelIdRegistry {
  public:
    // Empty when the id is free or already this file's; otherwise the file that holds it.
    std::string Claim(const std::string& id, const std::string& filePath) {
        auto [it, claimed] = owners.try_emplace(id, filePath);
        return claimed || it->second == filePath ? std::string() : it->second;
    }

  private:
    std::map<std::string, std::string, std::less<>> owners;
};

}  // namespace Ferlo
