#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What an impression earned: micro-units of the currency (1,000,000 = one unit).
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

}  // namespace engine
