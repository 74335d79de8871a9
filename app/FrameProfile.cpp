#include "app/FrameProfile.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <string>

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
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) {
        return s;
    }
    std::sort(values.begin(), values.end());
    auto at = [&values](double q) { return values[size_t(q * double(values.size() - 1) + 0.5)]; };
    s.median = at(0.5);
    s.p99 = at(0.99);
    s.max = values.back();
    return s;
}

}  // namespace

FrameProfile::FrameProfile() {
    // A long run adds frames without growing the list in the middle of most of them.
    frames.reserve(1 << 16);
}

FrameProfile::Clock::time_point FrameProfile::ProgramStart() {
    return programStart;
}

void FrameProfile::Add(const Frame& frame) {
    if (!firstFrame) {
        firstFrame = SecondsSinceStart();
        firstFrameRssKiB = ResidentKiB();
    }
    frames.push_back(frame);
}

void FrameProfile::WordListReady() {
    if (!wordListReady) {
        wordListReady = SecondsSinceStart();
    }
}

void FrameProfile::Print(std::ostream& out) const {
    using Part = std::function<double(const Frame&)>;
    const std::pair<const char*, Part> parts[] = {
        {"input", [](const Frame& f) { return f.pump + f.step.input; }},
        {"update", [](const Frame& f) { return f.step.update; }},
        {"routines and tweens", [](const Frame& f) { return f.step.routinesAndTweens; }},
        {"late update", [](const Frame& f) { return f.step.lateUpdate; }},
        {"layout", [](const Frame& f) { return f.step.layout; }},
        {"draw data", [](const Frame& f) { return f.step.drawData + f.render; }},
        {"backend draw", [](const Frame& f) { return f.backendDraw; }},
        {"whole frame",
         [](const Frame& f) {
             const engine::StepTimings& s = f.step;
             return f.pump + s.input + s.update + s.routinesAndTweens + s.lateUpdate + s.layout + s.drawData +
                    f.render + f.backendDraw;
         }},
    };
    out << "Frame profile over " << frames.size() << " frames (CPU time in ms: median / p99 / max)\n";
    out << std::fixed << std::setprecision(3);
    std::vector<double> values(frames.size());
    for (const auto& [name, part] : parts) {
        std::transform(frames.begin(), frames.end(), values.begin(),
                       [&part](const Frame& f) { return part(f) * 1000.0; });
        const Spread s = SpreadOf(values);
        out << "  " << std::left << std::setw(20) << name << std::right << s.median << " / " << s.p99 << " / "
            << s.max << "\n";
    }
    std::transform(frames.begin(), frames.end(), values.begin(),
                   [](const Frame& f) { return double(f.allocations); });
    const Spread a = SpreadOf(values);
    out << std::setprecision(0);
    out << "  heap allocations per frame: " << a.median << " / " << a.p99 << " / " << a.max << "\n";
    const auto rebuilt =
        std::count_if(frames.begin(), frames.end(), [](const Frame& f) { return f.rebuilt; });
    out << "  frames rebuilt: " << rebuilt << ", skipped: " << (long(frames.size()) - rebuilt) << "\n";
    out << "  resident memory: " << firstFrameRssKiB / 1024 << " MiB after the first frame, "
        << ResidentKiB() / 1024 << " MiB at exit, peak " << PeakResidentKiB() / 1024 << " MiB\n";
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
