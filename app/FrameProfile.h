#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/ValueHistogram.h"
#include "engine/core/StepTimings.h"

namespace app {

// What --profile prints at exit: where the CPU time of a frame went, heap allocations per frame, how many
// frames were drawn and skipped, memory, and how long the start took. It keeps histograms, not frames, so a
// long run does not grow the memory it reports.
class FrameProfile {
  public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        double pump = 0;  // platform events, counted with the scene's input phase
        engine::StepTimings step;
        double render = 0;       // the draw data handed over, counted with the scene's draw data
        double backendDraw = 0;  // drawing and presenting (or writing a screenshot)
        uint64_t allocations = 0;
        bool rebuilt = false;      // something visible changed
        bool drawnInPart = false;  // only the regions that changed were drawn and presented
    };

    // The time the program started, taken before main runs.
    static Clock::time_point ProgramStart();

    void Add(const Frame& frame);
    void WordListReady();
    bool WordListSeen() const { return wordListReady.has_value(); }
    // `renderer`: what drew the frames (Renderer::Name()), so figures of two renderers are told apart.
    void Print(std::ostream& out, std::string_view renderer) const;

  private:
    static constexpr int Parts = 8;  // the seven parts of a frame and the whole
    static std::array<double, Parts> PartsOf(const Frame& frame);

    std::array<ValueHistogram, Parts> parts;
    ValueHistogram allocations;
    uint64_t rebuilt = 0;
    uint64_t drawnInPart = 0;
    std::optional<double> firstFrame;  // seconds after the start
    std::optional<double> wordListReady;
    long firstFrameRssKiB = 0;
};

}  // namespace app
