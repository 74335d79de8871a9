#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks, itself a tween: it has its own delay, loops and ease (linear unless
// set), and owns what it holds. Nested tweens keep their own delays, loops and eases inside their slot. When
// the playhead passes a callback it fires; when a run restarts, the nested tweens are rewound in reverse
// order so each shows its start values again, and they play from those same values. A sequence counts as a
// tween of every object its nested tweens animate, and dies when any of them is destroyed.
class SequenceTween : public Tween {
  public:
    SequenceTween();

    // Each logs and changes nothing for a tween that cannot be nested (one that has started, is already
    // nested, is endless, is dead or holds this sequence), and for any change once this sequence has started.
    void Append(const std::shared_ptr<Tween>& tween);
    void Join(const std::shared_ptr<Tween>& tween);
    void Insert(double at, const std::shared_ptr<Tween>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);

    bool TargetsAlive() const override;
    bool Animates(const GameObject& object) const override;

  protected:
    void Render(int loop, double eased) override;
    void ShowStart() override;

  private:
    struct Entry {
        double at = 0;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
    };

    bool Accepts(const std::shared_ptr<Tween>& tween);
    bool Editable();
    void Place(Entry entry);
    // Moves the playhead to `target`, driving everything it passes in timeline order (backwards in reverse).
    void DriveTo(double target);
    void RewindChildren();
    // A nested tween that has completed and stays past its end needs nothing.
    static bool Settled(const Tween& tween, double local);

    std::vector<Entry> entries;  // by start time; equal times in insertion order
    double length = 0;
    double lastAppendAt = 0;
    double playhead = -1;  // before the start
    int run = 0;
};

}  // namespace engine
