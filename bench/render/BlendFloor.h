#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// What blending one layer costs at the least on this machine: premultiplied a8r8g8b8 pixels, tinted by a
// colour and an alpha, laid over x8r8g8b8 ones, in a plain loop the compiler vectorises for this CPU. The
// benchmarks give the renderer's figures in such layers.
void BlendLayerFloor(const uint32_t* source, uint32_t* target, size_t count, uint8_t r, uint8_t g, uint8_t b,
                     uint8_t a);

}  // namespace bench
