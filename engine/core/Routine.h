#pragma once

#include <functional>
#include <memory>
#include "engine/core/Coroutine.h"

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

// A routine is a C++20 coroutine run by the scene on behalf of a component, resumed once per frame after the
// updates. Inside one: `co_await Wait(0.5f)`, `co_await WaitRealtime(1)`, `co_await NextFrame()`,
// `co_await Until([&] { return ready; })`, or `co_await OtherRoutine()` to run another to its end.
// Write routines as member functions or free functions taking arguments by value: a lambda's captures do not
// live in the coroutine frame.
class Routine {
  public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineEntry* entry = nullptr;
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }

    // Awaiting a routine runs it at once, as a child; the parent goes on when the child has finished.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    co::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Awaitables. A wait made in one frame is never over before the next frame.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The predicate sits behind a unique_ptr: GCC 12 may destroy the temporary awaitable of a
// `co_await Until{...}` expression twice, which a std::function member does not survive (a unique_ptr resets
// itself when destroyed, and the scheduler has taken the predicate out by then).
struct Until {
    explicit Until(std::function<bool()> predicate)
        : predicate(std::make_unique<std::function<bool()>>(std::move(predicate))) {}
    std::unique_ptr<std::function<bool()>> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Refers to a started routine; reads as not running once it has finished or been stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool Running() const;
    explicit operator bool() const { return Running(); }

  private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineEntry> entry;
};

}  // namespace engine
