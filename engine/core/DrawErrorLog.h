#pragma once

#include <string>

#include "engine/core/Log.h"

namespace engine {

// A renderer's draw errors, logged the first time only: every frame would repeat one sixty times a second,
// and once is enough to find it.
class DrawErrorLog {
  public:
    void Report(const char* what) {
        if (!reported) {
            reported = true;
            Log::Error(std::string("[Renderer] Cannot draw: ") + what);
        }
    }

  private:
    bool reported = false;
};

}  // namespace engine
