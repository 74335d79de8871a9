#pragma once

#include <optional>

namespace Ferlo {

// The wall clock the game takes today's date from, in milliseconds since 1970-01-01 00:00 UTC. It is a scene
// service (scene.Service<UtcClock>()), so a test, or whoever starts the game, can put the game on another day
// before it is built.
class UtcClock {
  public:
    // The system's UTC time, or the moment the clock was set to.
    double NowMilliseconds() const;
    // From now on the clock reads `utcMilliseconds`.
    void Set(double utcMilliseconds) { fixed = utcMilliseconds; }

  private:
    std::optional<double> fixed;
};

}  // namespace Ferlo
