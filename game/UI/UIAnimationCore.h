#pragma once

#include <functional>
#include <string>

#include "engine/core/CanvasGroup.h"
#include "engine/core/CanvasGroupCache.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/ui/Graphic.h"

namespace Ferlo {

// Animates one property of its object (position x or y, scale x or y, rotation, width, height, colour or
// opacity) from a start to an end value over a duration, with an easing, an optional start delay and an
// optional loop, and reports the end of a run. Runs advance in the component's per-frame update.
//
// The game and the theme system each have their own animation type built on this one; they differ in a
// single policy: whether the restart of a loop skips the start delay (the game's) or waits it again.
class UIAnimationCore : public engine::Component {
  public:
    enum class Type {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8
    };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    // Authored on placed animations or set by the shortcuts.
    std::string id;  // group name for PlayAllById / StopAllById
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    engine::AnimationCurve animationCurve;
    float fromValue = 0;
    float toValue = 0;
    engine::Color fromColor = engine::Color::White();
    engine::Color toColor = engine::Color::White();

    // Run state.
    bool isPlaying = false;
    float elapsedTime = 0;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    engine::Handle<engine::RectTransform> rectT;
    engine::Handle<engine::Graphic> graphic;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;

    // Raised with the animated object when a run without loop ends.
    std::function<void(engine::GameObject&)> OnAnimationFinished;

    bool IsPlaying() const { return isPlaying; }
    // Halts the run where it is. A delayed start already waiting still starts when its delay is over.
    void Stop() { isPlaying = false; }
    // Stops the animation now and removes it (at the end of the frame), with the canvas group it added.
    void Remove();

    static const char* TypeName(Type type);

  protected:
    enum class LoopRestart { SkipsDelay, WaitsDelay };
    explicit UIAnimationCore(LoopRestart loopRestart) : loopRestart(loopRestart) {}

    // Starts a run; `looping` marks the restart of a loop, which skips the start delay.
    void Run(bool looping);

    void Start() override;
    void Update() override;

  private:
    // Finds the target of the animated property; false (and logged) when the object lacks it.
    bool Init();
    float Eased(float p) const;
    void Apply(float time);
    void ReadCurrentFrom();
    void EndRun();
    bool HiddenAbove();

    LoopRestart loopRestart;
    engine::CanvasGroupCache groupsAbove;
};

}  // namespace Ferlo
