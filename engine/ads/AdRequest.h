#pragma once

#include <string>
#include <vector>

namespace engine {

// Targeting for one load; the game always sends an empty one.
struct AdRequest {
    std::vector<std::string> keywords;
};

}  // namespace engine
