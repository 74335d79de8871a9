#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/sdl/SdlGlContext.h"

namespace {

// What drivers name their GPU (GL_RENDERER): the CPU-emulated ones draw slower than the software path.
TEST(SdlGlContextTest, EmulatedGpusAreToldByTheirNames) {
    for (const auto& [name, emulated] : {
             std::pair<std::string_view, bool>{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"softpipe", true},
             {"Mesa DRI swrast", true},
             {"Software Rasterizer", true},
             {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-17-amd64)", false},
             {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
             {"", false},
         }) {
        EXPECT_EQ(engine::SdlGlContext::EmulatedGpu(name), emulated) << name;
    }
}

}  // namespace
