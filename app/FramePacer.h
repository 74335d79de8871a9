#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace app {

// Keeps the frame loop at its target rate by sleeping until each frame is due, so an idle game leaves the CPU
// alone. A loop that falls behind starts counting again from now instead of rushing to catch up.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    struct Wake {
        float seconds = 0;     // since the previous frame began
        bool byEvent = false;  // something arrived before the time was up
    };

    explicit FramePacer(int framesPerSecond);

    // Sleeps until the next frame is due and returns the seconds since the previous one began.
    float WaitForNextFrame();
    // Sleeps until `seconds` after the previous frame began, or until `waitForEvent(milliseconds)` reports
    // that something arrived; the next frame's deadline then counts from now.
    template <class WaitForEvent>
    Wake WaitAtMost(double seconds, WaitForEvent&& waitForEvent);
    double PeriodSeconds() const { return std::chrono::duration<double>(period).count(); }

  private:
    // A frame begins now; the seconds since the previous one began.
    float Restart();

    Clock::duration period;
    Clock::time_point frameStart;
    Clock::time_point deadline;
};

template <class WaitForEvent>
FramePacer::Wake FramePacer::WaitAtMost(double seconds, WaitForEvent&& waitForEvent) {
    const Clock::time_point until =
        frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Wake wake;
    for (Clock::time_point now = Clock::now(); now < until && !wake.byEvent; now = Clock::now()) {
        const double left = std::chrono::duration<double, std::milli>(until - now).count();
        wake.byEvent = waitForEvent(std::max(1, int(std::ceil(left))));
    }
    wake.seconds = Restart();
    return wake;
}

}  // namespace app
