/*
 * Forwards to Utils::Rotate, so both entry points give identical results.
 */
#include "game/Utils/Vector2Extension.h"

#include "game/Utils/Utils.h"

namespace Ferlo {

engine::Vector2 Vector2Extension::Rotate(engine::Vector2 v, float degrees) {
    return Utils::Rotate(v, degrees);
}

}  // namespace Ferlo
