/*
 * Hands the target of 60 frames a second to the application service.
 */
#include "game/Effect/Fps.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"

namespace Ferlo {

void Fps::Start() {
    GetScene().Service<engine::Application>().SetTargetFrameRate(TargetFrameRate);
}

}  // namespace Ferlo
