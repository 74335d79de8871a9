/*
 * Steps a scene's tweens once per frame from a single vector. Killed and nested entries stay in it
 * until Compact runs at the end of a pass, so the other methods have to skip them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"

namespace engine {

TweenManager::TweenManager(Scene& scene) : scene(scene) {}

int TweenManager::Frame() const {
    return scene.GetTime().FrameCount();
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    tween->manager = this;
    // Marks the current frame as held, so Advance leaves the tween alone until the next one.
    tween->holdFrame = Frame();
    tweens.push_back(tween);
}

int TweenManager::KillTweensOf(const GameObject& object, bool complete) {
    // Killing runs callbacks, which may add tweens: pick first, then kill.
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& t : tweens) {
        if (!t->killed && !t->IsNested() && t->Animates(object)) {
            doomed.push_back(t);
        }
    }
    for (const auto& t : doomed) {
        t->Kill(complete);
    }
    // Counts the tweens picked, even if a callback from an earlier kill has already ended a later
    // one.
    return int(doomed.size());
}

size_t TweenManager::ActiveCount() const {
    return size_t(std::count_if(tweens.begin(), tweens.end(),
                                [](const auto& t) { return !t->IsNested() && t->IsActive(); }));
}

double TweenManager::SecondsUntilWork() const {
    // Paused tweens are active too, so they also keep this at zero.
    return ActiveCount() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

void TweenManager::Tick(FramePhase phase) {
    // A Tick called from a callback returns here, so it cannot compact the vector under the
    // running loop.
    if (phase != FramePhase::AfterUpdate || ticking) {
        return;
    }
    ticking = true;
    const Time& time = scene.GetTime();
    int frame = time.FrameCount();
    double scaled = time.DeltaTime();
    double unscaled = time.UnscaledDeltaTime();
    // Tweens added during the pass go at the end and are held until the next frame.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback may add a tween and reallocate the vector.
        std::shared_ptr<Tween> tween = tweens[i];
        if (tween->killed || tween->IsNested()) {
            continue;
        }
        if (!tween->TargetsAlive()) {
            tween->Drop();
            continue;
        }
        tween->Advance(tween->UsesUnscaledTime() ? unscaled : scaled, frame);
    }
    ticking = false;
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(tweens, [](const auto& t) { return t->killed || t->IsNested(); });
}

}  // namespace engine
