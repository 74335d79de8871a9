#pragma once

namespace engine {

// The standard easing shapes. Each maps the fraction of a run, 0..1, to the fraction of the change that has
// happened; back and elastic overshoot on the way, and every shape starts at exactly 0 and ends at exactly 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// The eased fraction for `t`; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);
}  // namespace Easing

}  // namespace engine
