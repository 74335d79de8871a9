#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace Ferlo {

// Reads JSON from outside (a save file, a service's reply) into a document within limits, in time linear in
// the text: containers nested deeper than maxNesting, and elements of a top-level array past
// maxTopElements, are left out while reading and never built. What is built is shallow enough for every
// recursive walk over it (writing, comparing, copying).
class LimitedJson {
  public:
    struct Limits {
        // A container with this many others open around it is left out, with all it holds.
        int maxNesting = 32;
        std::size_t maxTopElements = std::numeric_limits<std::size_t>::max();
    };
    struct Result {
        // Discarded (is_discarded()) when the text is not valid JSON.
        nlohmann::json document;
        // Keys of a top-level object whose values lost a part to maxNesting.
        std::set<std::string> cutMembers;
        // Whether anything was left out for maxNesting.
        bool cut = false;
    };

    static Result Parse(std::string_view text, const Limits& limits);
};

}  // namespace Ferlo
