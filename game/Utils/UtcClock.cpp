/*
 * Reports the moment set by Set, otherwise the system time.
 */
#include "game/Utils/UtcClock.h"

#include "game/Utils/Utils.h"

namespace Ferlo {

double UtcClock::NowMilliseconds() const {
    return fixed ? *fixed : Utils::SysTimeInMilliseconds();
}

}  // namespace Ferlo
