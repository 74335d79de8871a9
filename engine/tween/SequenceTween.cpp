/*
 * Keeps tweens and callbacks in a list sorted by start time and plays them by moving a playhead
 * over it. Building calls pass through Editable or Accepts, then Place, which keeps the base
 * class's duration equal to the timeline's length. Render catches up on skipped runs and hands the
 * position to DriveTo, which gives each nested tween its local time. Callbacks can restart or kill
 * the root at any step, so the loops check Interrupted before going on.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SequenceTween::SequenceTween() {
    SetEase(Ease::Linear);
}

bool SequenceTween::Editable() {
    if (HasStarted() || killed) {
        Log::Warning("[Tween] a sequence cannot change once it has started");
        return false;
    }
    return true;
}

bool SequenceTween::Accepts(const std::shared_ptr<Tween>& tween) {
    if (!Editable()) {
        return false;
    }
    const char* problem = nullptr;
    if (!tween || tween->killed) {
        problem = "a dead tween";
    } else if (tween->IsNested()) {
        problem = "a tween that is already in a sequence";
    } else if (tween->HasStarted()) {
        problem = "a tween that has started";
    } else if (std::isinf(tween->Span())) {
        // An infinite span would leave no finite end at which to place what follows.
        problem = "an endless tween";
    }
    // Walks up from this sequence, so an ancestor is caught as well as the sequence itself: if A
    // holds B, B cannot take A. Otherwise the parent chain would become a loop and Root would not
    // return.
    for (const Tween* t = this; t && !problem; t = t->parent) {
        if (t == tween.get()) {
            problem = "a sequence into itself";
        }
    }
    if (problem) {
        Log::Warning(std::string("[Tween] cannot nest ") + problem);
    }
    return problem == nullptr;
}

void SequenceTween::Place(Entry entry) {
    // Read the end before the entry is moved into the list.
    double end = entry.at + (entry.tween ? entry.tween->Span() : 0);
    if (entry.tween) {
        entry.tween->parent = this;
    }
    // upper_bound places an entry after those with an equal time, which keeps insertion order.
    auto later = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                  [](double at, const Entry& e) { return at < e.at; });
    entries.insert(later, std::move(entry));
    length = std::max(length, end);
    SetDuration(length);
}

void SequenceTween::Append(const std::shared_ptr<Tween>& tween) {
    if (!Accepts(tween)) {
        return;
    }
    // Remembered for Join. After a 1 s tween and a 0.5 s interval, the next one starts at 1.5, and
    // a Join lands there too.
    lastAppendAt = length;
    Place({length, tween, {}});
}

void SequenceTween::Join(const std::shared_ptr<Tween>& tween) {
    if (!Accepts(tween)) {
        return;
    }
    Place({lastAppendAt, tween, {}});
}

void SequenceTween::Insert(double at, const std::shared_ptr<Tween>& tween) {
    if (!Accepts(tween)) {
        return;
    }
    lastAppendAt = std::max(at, 0.0);
    Place({lastAppendAt, tween, {}});
}

void SequenceTween::AppendInterval(double seconds) {
    if (!Editable()) {
        return;
    }
    // An interval has no entry; it only moves the end where the next Append goes.
    length += std::max(seconds, 0.0);
    SetDuration(length);
}

void SequenceTween::PrependInterval(double seconds) {
    if (!Editable()) {
        return;
    }
    seconds = std::max(seconds, 0.0);
    for (Entry& e : entries) {
        e.at += seconds;
    }
    lastAppendAt += seconds;
    length += seconds;
    SetDuration(length);
}

void SequenceTween::AppendCallback(Callback callback) {
    if (!Editable()) {
        return;
    }
    Place({length, nullptr, std::move(callback)});
}

bool SequenceTween::TargetsAlive() const {
    if (!Tween::TargetsAlive()) {
        return false;
    }
    return std::all_of(entries.begin(), entries.end(),
                       [](const Entry& e) { return !e.tween || e.tween->TargetsAlive(); });
}

bool SequenceTween::Animates(const GameObject& object) const {
    return Tween::Animates(object) || std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
               return e.tween && e.tween->Animates(object);
           });
}

void SequenceTween::Render(int loop, double eased) {
    uint32_t before = Root().epoch;
    // Runs the frame stepped over are played out to their ends first, so their callbacks fire in order.
    while (run < loop) {
        // Under Yoyo, odd runs end at the timeline's start.
        bool backwards = GetLoopType() == LoopType::Yoyo && run % 2 == 1;
        DriveTo(backwards ? 0 : length);
        if (Interrupted(before)) {
            return;
        }
        ++run;
        if (GetLoopType() != LoopType::Yoyo) {
            // Puts the playhead back before 0, so callbacks fire again in the next run. Yoyo skips
            // this because its next run sets out from where this one ended.
            RewindChildren();
        }
    }
    DriveTo(eased * length);
}

void SequenceTween::ShowStart() {
    RewindChildren();
    run = 0;
}

void SequenceTween::RewindChildren() {
    // Where several tweens move one target, the earliest must write last so that its start value
    // is the one left showing.
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i].tween) {
            entries[i].tween->Rewind();
        }
    }
    // Below any entry's time, so a callback at 0 still counts as not yet passed.
    playhead = -1;
}

bool SequenceTween::Settled(const Tween& tween, double local) {
    // Being complete is not enough: when the playhead moves back inside the slot, the tween must
    // be driven again.
    return tween.complete && local >= tween.Span();
}

void SequenceTween::DriveTo(double target) {
    if (target == playhead) {
        return;
    }
    uint32_t before = Root().epoch;
    double from = playhead;
    // Stored before driving, so that a restart from a callback, which resets it to -1, is not
    // overwritten.
    playhead = target;
    if (target > from) {
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            double local = target - e.at;
            if (local < 0) {
                // Entries are sorted, so the rest start later still.
                break;
            }
            if (!e.tween) {
                // Going forward, the start is excluded and the target included: moving from 1 to 2
                // fires a callback at 2 but not one at 1. The reverse pass mirrors this, so
                // turning round at 2 does not fire it twice.
                if (from < e.at && e.callback) {
                    e.callback();
                }
            } else if (!Settled(*e.tween, local)) {
                e.tween->GotoTime(local);
            }
            if (Interrupted(before)) {
                return;
            }
        }
        return;
    }
    for (size_t i = entries.size(); i-- > 0;) {
        Entry& e = entries[i];
        if (!e.tween) {
            if (target <= e.at && e.at < from && e.callback) {
                e.callback();
            }
        } else if (e.tween->HasStarted()) {
            double local = target - e.at;
            // GotoTime shows nothing during the delay, so going back past it needs Rewind to
            // restore the start values.
            if (local < e.tween->Delay()) {
                e.tween->Rewind();
            } else if (!Settled(*e.tween, local)) {
                e.tween->GotoTime(local);
            }
        }
        if (Interrupted(before)) {
            return;
        }
    }
}

}  // namespace engine
