/*
 * Paces frames by two times on a steady clock: when the current frame began, which gives the
 * seconds returned, and when the next is due.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(int framesPerSecond)
    : period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)))),
      frameStart(Clock::now()),
      deadline(frameStart + period) {}

float FramePacer::WaitForNextFrame() {
    std::this_thread::sleep_until(deadline);
    const Clock::time_point now = Clock::now();
    // Counts from the old deadline, not from now, so a slight oversleep shortens the next wait
    // instead of adding up.
    deadline += period;
    if (deadline < now) {
        deadline = now + period;
    }
    const float seconds = std::chrono::duration<float>(now - frameStart).count();
    frameStart = now;
    return seconds;
}

float FramePacer::Restart() {
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - frameStart).count();
    frameStart = now;
    deadline = now + period;
    return seconds;
}

}  // namespace app
