#pragma once

#include <string>

namespace engine {

// Why an ad could not be loaded or shown; the text is meant for the log.
struct AdError {
    std::string message;
};

}  // namespace engine
