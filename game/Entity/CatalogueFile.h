#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Entity/PackData.h"

namespace engine {
class Resources;
}

namespace Ferlo {

// Reads the catalogue configuration (packs with their colour, chapters with their award and level count)
// from its JSON text:
//   {"packs":[{"packTitle":"Sunrise","packColor":"#3A7BD5","categoryDatas":[
//       {"displayTitle":"First Steps","awardedCoins":5,"levelFilesNum":5}, ...]}, ...]}
// A catalogue with any fault is refused as a whole: a partial one would renumber every later level.
class CatalogueFile {
  public:
    static constexpr std::string_view DefaultResourcePath = "catalogue";

    struct Result {
        std::vector<PackData> packs;
        // Empty when the catalogue was read; otherwise what is wrong, and packs is empty.
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };

    static Result Parse(std::string_view text);
    // Loads the resource and parses it; every error is also logged.
    static Result Load(const engine::Resources& resources, std::string_view path = DefaultResourcePath);
};

}  // namespace Ferlo
