#pragma once

#include <string>

namespace engine {

// What a rewarded ad grants once the user has watched enough of it, as configured for its ad unit.
struct AdReward {
    std::string type;
    double amount = 0;
};

}  // namespace engine
