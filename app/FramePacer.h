#pragma once

#include <chrono>

namespace app {

// Keeps the frame loop at its target rate by sleeping until each frame is due, so an idle game leaves the CPU
// alone. A loop that falls behind starts counting again from now instead of rushing to catch up.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    // Sleeps until the next frame is due and returns the seconds since the previous one began.
    float WaitForNextFrame();

  private:
    Clock::duration period;
    Clock::time_point frameStart;
    Clock::time_point deadline;
};

}  // namespace app
