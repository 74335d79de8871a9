/*
 * Gathers each frame's timings, allocation count and flags, and prints them as one report. Add
 * splits a frame through PartsOf and feeds one histogram per part; Print reads the histograms back
 * as median, 99th percentile and maximum. Times stay in seconds until Print turns them into
 * milliseconds. Start-up times count from a clock reading taken during static initialisation.
 */
#include "app/FrameProfile.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>

namespace app {

namespace {

const FrameProfile::Clock::time_point programStart = FrameProfile::Clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(FrameProfile::Clock::now() - programStart).count();
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    // The second field of statm counts pages: 1000 resident pages of 4096 bytes give 1000 * 4 =
    // 4000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB already, so it needs no page conversion.
    return usage.ru_maxrss;
}

}  // namespace

FrameProfile::Clock::time_point FrameProfile::ProgramStart() {
    return programStart;
}

void FrameProfile::Add(const Frame& frame) {
    // Only the first call gets here, so time and memory are those at the end of the first measured
    // frame.
    if (!firstFrame) {
        firstFrame = SecondsSinceStart();
        firstFrameRssKiB = ResidentKiB();
    }
    const std::array<double, Parts> values = PartsOf(frame);
    for (size_t i = 0; i < values.size(); ++i) {
        parts[i].Add(values[i]);
    }
    allocations.Add(double(frame.allocations));
    rebuilt += frame.rebuilt ? 1 : 0;
    drawnInPart += frame.drawnInPart ? 1 : 0;
}

// Pump time joins input and render time joins draw data, so 1 ms of pump and 2 ms of input count
// as 3 ms of input. The last slot starts at zero and sums the other seven; it is not a separate
// measurement.
std::array<double, FrameProfile::Parts> FrameProfile::PartsOf(const Frame& f) {
    const engine::StepTimings& s = f.step;
    const std::array<double, Parts - 1> each = {f.pump + s.input, s.update, s.routinesAndTweens,
                                                s.lateUpdate,     s.layout, s.drawData + f.render,
                                                f.backendDraw};
    std::array<double, Parts> all{};
    std::copy(each.begin(), each.end(), all.begin());
    for (double part : each) {
        all.back() += part;
    }
    return all;
}

void FrameProfile::WordListReady() {
    if (!wordListReady) {
        wordListReady = SecondsSinceStart();
    }
}

void FrameProfile::Print(std::ostream& out, std::string_view renderer) const {
    const char* const names[Parts] = {"input",  "update",    "routines and tweens", "late update",
                                      "layout", "draw data", "backend draw",        "whole frame"};
    // Add puts one value per frame into this histogram, so its count is the number of frames.
    const uint64_t frames = allocations.Count();
    out << "Frame profile over " << frames << " frames drawn with " << renderer
        << " (CPU time in ms: median / p99 / max)\n";
    out << std::fixed << std::setprecision(3);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Each row ranks its own values, so the medians of the parts need not add up to that of
        // the whole frame.
        const ValueHistogram& h = parts[i];
        out << "  " << std::left << std::setw(20) << names[i] << std::right << h.Quantile(0.5) * 1000.0
            << " / " << h.Quantile(0.99) * 1000.0 << " / " << h.Max() * 1000.0 << "\n";
    }
    out << std::setprecision(0);
    out << "  heap allocations per frame: " << allocations.Quantile(0.5) << " / "
        << allocations.Quantile(0.99) << " / " << allocations.Max() << "\n";
    out << "  frames rebuilt: " << rebuilt << ", skipped: " << (frames - rebuilt)
        << "; drawn in part: " << drawnInPart << "\n";
    out << "  resident memory: " << firstFrameRssKiB / 1024 << " MiB after the first frame, "
        << ResidentKiB() / 1024 << " MiB at exit, peak " << std::max(PeakResidentKiB(), ResidentKiB()) / 1024
        << " MiB\n";
    out << std::setprecision(1);
    if (firstFrame) {
        out << "  first frame after " << *firstFrame * 1000.0 << " ms\n";
    }
    if (wordListReady) {
        out << "  word list ready after " << *wordListReady * 1000.0 << " ms\n";
    } else {
        out << "  word list not ready by the end\n";
    }
}

}  // namespace app
