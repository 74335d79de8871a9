/*
 * Ties SDL_InitSubSystem to an object's lifetime, quitting only after a successful start because
 * SDL counts starts per subsystem.
 */
#include "engine/sdl/SdlSubsystem.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags(flags), ok(SDL_InitSubSystem(flags) == 0) {
    if (!ok) {
        Log::Error(std::string("[SDL] Cannot initialise: ") + SDL_GetError());
    }
}

SdlSubsystem::~SdlSubsystem() {
    if (ok) {
        SDL_QuitSubSystem(flags);
    }
}

}  // namespace engine
