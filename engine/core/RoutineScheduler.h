#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

enum class WaitKind { None, Seconds, RealSeconds, Frame, Predicate };

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine now suspended
    WaitKind wait = WaitKind::None;
    double until = 0;
    int madeInFrame = 0;
    std::function<bool()> predicate;
    bool running = false;  // being resumed right now
    bool stopped = false;
    bool finished = false;
};

// Runs the routines of one scene. Owned by the scene; components reach it through their own methods.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over. Called once per frame.
    void Tick();
    size_t Count() const { return entries.size(); }
    // Real seconds until the first routine is due: 0 when one waits for a frame or a condition (it must be
    // looked at every frame), +infinity when none waits at all.
    double SecondsUntilDue() const;

    // Used by the awaitables.
    const Time& Clock() const { return time; }

  private:
    void Resume(RoutineEntry& entry);
    void Destroy(RoutineEntry& entry);
    void Compact();

    const Time& time;
    std::vector<std::shared_ptr<RoutineEntry>> entries;
    bool ticking = false;
};

}  // namespace engine
