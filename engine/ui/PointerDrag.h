#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input;

// A finger's press, drag and release along screen points (pixels, origin bottom left): down on the first
// point, then to each next one in `stepsPerSegment` even moves, up on the last; a single point is a tap. The
// samples go into the scene's input one at a time, with a frame between them, so the event system and every
// handler see each press, move and release in a frame of its own. Whoever drives it runs those frames: the
// test harness steps them, a routine waits for them.
class PointerDrag {
  public:
    explicit PointerDrag(std::vector<Vector2> points, int stepsPerSegment = 4);

    // Queues the next sample; false, queuing nothing, once the release has been queued.
    bool QueueNext(Input& input);
    // Where the last queued sample was.
    Vector2 Position() const { return position; }

  private:
    std::vector<Vector2> points;
    int stepsPerSegment;
    size_t next = 0;   // samples queued so far
    size_t total = 0;  // a press, the moves, a release
    Vector2 position;
};

}  // namespace engine
