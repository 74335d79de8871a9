/*
 * Feeds a scripted drag into the input, one sample per call. The constructor fixes the number of
 * samples, and QueueNext works out from the running count whether the next one is a press, a move
 * or the release.
 */
#include "engine/ui/PointerDrag.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace engine {

PointerDrag::PointerDrag(std::vector<Vector2> points, int stepsPerSegment)
    : points(std::move(points)), stepsPerSegment(std::max(stepsPerSegment, 1)) {
    if (!this->points.empty()) {
        // Three points with 4 steps give 2 + 2 * 4 = 10 samples, and a single point gives 2.
        total = 2 + (this->points.size() - 1) * size_t(this->stepsPerSegment);
    }
}

bool PointerDrag::QueueNext(Input& input) {
    if (next == total) {
        return false;
    }
    const size_t index = next++;
    if (index == 0) {
        position = points.front();
        input.PointerDown(position);
    } else if (index + 1 == total) {
        position = points.back();
        input.PointerUp(position);
    } else {
        const size_t steps = size_t(stepsPerSegment);
        // Index 0 is the press, so moves count from 1: with 4 steps, index 5 is step 1 of segment
        // 2.
        const size_t segment = (index - 1) / steps + 1;
        const size_t step = (index - 1) % steps + 1;
        // The last move of a segment lands on its point exactly, whatever the rounding on the way.
        position = step == steps
                       ? points[segment]
                       : Vector2::Lerp(points[segment - 1], points[segment], float(step) / float(steps));
        input.PointerMove(position);
    }
    return true;
}

}  // namespace engine
