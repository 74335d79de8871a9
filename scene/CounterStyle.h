#pragma once

#include "engine/ui/Text.h"

namespace scene {

// How a number that grows with play (coins, points) is shown: on one line, shrinking down to half its size
// as it gets longer, so that seven digits fit a badge sized for four.
struct CounterStyle {
    static engine::Text& Apply(engine::Text& counter) {
        counter.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
        counter.SetResizeTextForBestFit(true);
        counter.SetResizeTextSizes(counter.FontSize() / 2, counter.FontSize());
        return counter;
    }
};

}  // namespace scene
