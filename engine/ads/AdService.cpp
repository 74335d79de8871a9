/*
 * Delivers every result through one list of pending actions, timed by the scene's unscaled clock.
 * RequestAd settles the outcome at once, then hands it to Post, which stores it with a due time,
 * the current frame number and a sequence number. Tick takes out what is due and runs it in order,
 * while SecondsUntilWork reads the same list to report the next wait.
 */
#include "engine/ads/AdService.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Scene.h"

namespace engine {

AdService::AdService(Scene& scene) : scene(scene), fillDraws(settings.seed) {}

void AdService::SetSettings(AdSettings value) {
    settings = std::move(value);
    // Restarts the draws even when the seed is unchanged. A seed written through Settings() has no
    // effect until this runs.
    fillDraws.seed(settings.seed);
}

void AdService::Initialize(std::function<void()> onComplete) {
    Post(0, [this, onComplete = std::move(onComplete)] {
        initialized = true;
        if (onComplete) {
            onComplete();
        }
    });
}

bool AdService::IsValidUnitId(std::string_view unitId) {
    const size_t slash = unitId.find('/');
    // Both sides of the slash need text: "a/12" passes, "/12" and "12/" do not. A second slash
    // fails the digit test below.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == unitId.size()) {
        return false;
    }
    const std::string_view number = unitId.substr(slash + 1);
    return std::all_of(number.begin(), number.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

void AdService::RequestAd(std::string_view unitId, LoadCallback callback) {
    std::optional<AdError> error;
    // A malformed id uses up no draw, so it leaves later fill results unchanged. With a fill rate
    // of 0.3, a draw of 0.29 fills and one of 0.3 does not.
    if (!IsValidUnitId(unitId)) {
        error = AdError{"Invalid ad unit id: " + std::string(unitId)};
    } else if (std::uniform_real_distribution<float>(0, 1)(fillDraws) >= settings.fillRate) {
        error = AdError{"No fill."};
    }
    Post(settings.loadSeconds,
         [callback = std::move(callback), error = std::move(error)] { callback(error); });
}

void AdService::Post(float seconds, std::function<void()> action) {
    const double due = scene.GetTime().UnscaledElapsed() + std::max(0.0f, seconds);
    // The frame number is what holds a zero-delay action back until a later frame.
    pending.push_back({due, scene.GetTime().FrameCount(), nextSequence++, std::move(action)});
}

void AdService::Tick(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate || pending.empty()) {
        return;
    }
    const double now = scene.GetTime().UnscaledElapsed();
    const int frame = scene.GetTime().FrameCount();
    // Actions posted while these run wait for a later frame.
    std::vector<Pending> due;
    // Due actions leave the list before any runs, because an action may call Post and reallocate
    // the vector being walked.
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->dueTime <= now && it->postedFrame < frame) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Equal due times are common within a frame, and std::sort is not stable, so the sequence
    // number keeps posting order.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (Pending& p : due) {
        p.action();
    }
}

double AdService::SecondsUntilWork() const {
    double soonest = std::numeric_limits<double>::infinity();
    const double now = scene.GetTime().UnscaledElapsed();
    for (const Pending& p : pending) {
        // Overdue work counts as 0 seconds; an empty list gives infinity.
        soonest = std::min(soonest, std::max(p.dueTime - now, 0.0));
    }
    return soonest;
}

}  // namespace engine
