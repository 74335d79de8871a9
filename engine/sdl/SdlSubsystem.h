#pragma once

#include <SDL.h>

namespace engine {

// Holds SDL subsystems (video, events, audio) initialised for as long as it lives.
class SdlSubsystem {
  public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    // False (and the reason in the log) when SDL could not start them.
    bool Ok() const { return ok; }

  private:
    Uint32 flags;
    bool ok;
};

}  // namespace engine
