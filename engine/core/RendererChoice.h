#pragma once

namespace engine {

// Which renderer a window draws with. Automatic takes the GPU renderer when a real GPU is there, and the
// software renderer otherwise: a GPU that the CPU emulates draws slower than software that redraws only
// what changed.
enum class RendererChoice { Automatic, Gl, Software };

}  // namespace engine
