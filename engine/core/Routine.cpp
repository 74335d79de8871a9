/*
 * Runs coroutines as routines that wait for time, a frame or a condition. Each started routine has
 * one entry holding its outermost frame, the innermost suspended frame (the leaf) and the current
 * wait. Start runs a routine up to its first wait, the awaiters write that wait into the entry,
 * and Tick resumes the leaf once it is due. Nested routines share the entry, so the whole chain is
 * scheduled and stopped as one.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

// Returning the parent's handle continues it at once, within the same resume and without waiting
// for a tick. An outermost routine only marks its entry finished; its frame stays suspended until
// the scheduler destroys it.
co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    if (p.parent) {
        if (p.entry) {
            p.entry->leaf = p.parent;
            p.entry->wait = WaitKind::None;
        }
        return p.parent;
    }
    if (p.entry) {
        p.entry->finished = true;
    }
    return co::noop_coroutine();
}

// The exception ends here: the coroutine goes on to its final suspension, so an awaiting parent
// continues as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("[Routine] stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

// Runs when one routine awaits another. The child takes over the parent's entry and becomes the
// leaf, so its waits are the ones the scheduler sees, and returning its handle starts it
// immediately.
co::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    child.parent = parent;
    child.entry = parent.promise().entry;
    if (child.entry) {
        child.entry->leaf = handle;
        child.entry->wait = WaitKind::None;
    }
    return handle;
}

namespace {
RoutineEntry* EntryOf(Routine::Handle h) {
    return h.promise().entry;
}
}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        const Time& t = e->scheduler->Clock();
        e->wait = WaitKind::Seconds;
        // The deadline is in game time, so it follows the time scale. The frame number keeps even
        // a wait of 0 from ending in the frame that made it: made in frame 10, it is due in frame
        // 11 at the earliest.
        e->until = t.Elapsed() + seconds;
        e->madeInFrame = t.FrameCount();
        e->leaf = h;
    }
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        const Time& t = e->scheduler->Clock();
        e->wait = WaitKind::RealSeconds;
        e->until = t.UnscaledElapsed() + seconds;
        e->madeInFrame = t.FrameCount();
        e->leaf = h;
    }
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->wait = WaitKind::Frame;
        e->madeInFrame = e->scheduler->Clock().FrameCount();
        e->leaf = h;
    }
}

void Until::await_suspend(Routine::Handle h) noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->wait = WaitKind::Predicate;
        // With no predicate an empty function is stored, which Tick treats as due.
        e->predicate = predicate ? std::move(*predicate) : std::function<bool()>{};
        e->madeInFrame = e->scheduler->Clock().FrameCount();
        e->leaf = h;
    }
}

// The entry is held weakly, so a handle that outlives its routine, or was never given one, reads
// as not running.
bool RoutineHandle::Running() const {
    auto e = entry.lock();
    return e && !e->stopped && !e->finished;
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries) {
        Destroy(*e);
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    RoutineHandle result;
    if (!routine.Valid()) {
        return result;
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->scheduler = this;
    entry->owner = owner;
    entry->root = routine.Release();
    // The entry must be linked before the first resume, since the awaiters look it up through the
    // promise.
    entry->root.promise().entry = entry.get();
    entry->leaf = entry->root;
    entries.push_back(entry);
    result.entry = entry;
    Resume(*entry);
    if (entry->finished || entry->stopped) {
        Destroy(*entry);
        // Tick walks the list by index, so entries may not be removed under it; it compacts when
        // it is done.
        if (!ticking) {
            Compact();
        }
    }
    return result;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    // The old wait is cleared first because the resumed code records its next one before control
    // returns here.
    entry.wait = WaitKind::None;
    entry.predicate = nullptr;
    // While this is set, Stop and StopAll only mark the entry. Destroying a frame that is still
    // executing would be undefined behaviour, so Resume's caller does it afterwards.
    entry.running = true;
    entry.leaf.resume();
    entry.running = false;
}

void RoutineScheduler::Destroy(RoutineEntry& entry) {
    entry.stopped = true;
    if (entry.root) {
        // Destroying the outermost frame destroys the children it awaits along with it.
        Routine::Handle root = entry.root;
        // Both handles are cleared before the frame goes, because destructors of its locals may
        // call back into the scheduler; a second Destroy then finds no frame.
        entry.root = nullptr;
        entry.leaf = nullptr;
        root.destroy();
    }
    entry.predicate = nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto e = handle.entry.lock();
    if (!e || e->scheduler != this) {
        return;
    }
    e->stopped = true;
    if (!e->running) {
        Destroy(*e);
    }
    if (!ticking) {
        Compact();
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries) {
        if (e->owner == owner && !e->stopped) {
            e->stopped = true;
            if (!e->running) {
                Destroy(*e);
            }
        }
    }
    if (!ticking) {
        Compact();
    }
}

void RoutineScheduler::Tick() {
    ticking = true;
    int frame = time.FrameCount();
    // Routines started during the tick are appended; they already ran up to their first wait.
    for (size_t i = 0; i < entries.size(); ++i) {
        // The copy keeps the entry alive, and indexing stays valid when a resumed routine starts
        // another and the vector reallocates.
        std::shared_ptr<RoutineEntry> e = entries[i];
        if (e->stopped || e->finished || !e->leaf || e->madeInFrame >= frame) {
            continue;
        }
        bool due = false;
        switch (e->wait) {
            case WaitKind::None:
            case WaitKind::Frame:
                due = true;
                break;
            case WaitKind::Seconds:
                due = time.Elapsed() >= e->until;
                break;
            case WaitKind::RealSeconds:
                due = time.UnscaledElapsed() >= e->until;
                break;
            case WaitKind::Predicate:
                due = !e->predicate || e->predicate();
                break;
        }
        if (due && !e->stopped) {
            Resume(*e);
        }
        if (e->finished || e->stopped) {
            Destroy(*e);
        }
    }
    ticking = false;
    Compact();
}

// Gives the real seconds until a tick has work to do: infinity when nothing can come due by
// itself, 0 when some routine needs a look at every tick.
double RoutineScheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries) {
        if (e->stopped || e->finished || !e->leaf) {
            continue;
        }
        switch (e->wait) {
            case WaitKind::Seconds:
                // Game time stands still at a time scale of 0; only something else can move it on.
                if (time.TimeScale() > 0) {
                    // Converts game time to real time: 2 game seconds left at a time scale of 0.5
                    // are 4 real ones.
                    soonest = std::min(soonest, (e->until - time.Elapsed()) / double(time.TimeScale()));
                }
                break;
            case WaitKind::RealSeconds:
                soonest = std::min(soonest, e->until - time.UnscaledElapsed());
                break;
            case WaitKind::None:
            case WaitKind::Frame:
            case WaitKind::Predicate:
                return 0;
        }
    }
    // An overdue wait would give a negative number.
    return std::max(soonest, 0.0);
}

void RoutineScheduler::Compact() {
    std::erase_if(entries, [](const std::shared_ptr<RoutineEntry>& e) {
        // A stopped routine that is still running keeps its entry until its resume returns.
        return (e->stopped || e->finished) && !e->running;
    });
}

}  // namespace engine
