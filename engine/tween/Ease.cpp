/*
 * Computes easing curves as pure functions of a fraction, with no state. Evaluate settles both
 * ends first and then picks a formula by shape. The power and bounce shapes share helpers, and the
 * in and in-out bounces are built from the out form by mirroring and halving.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine::Easing {

namespace {

constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// Four parabolas of equal steepness, each shifted to its own lowest point. Neighbours meet at 1:
// at t = 1 / d the first gives n / (d * d) = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of t^power.
float InPower(float t, int power) {
    return std::pow(t, float(power));
}
float OutPower(float t, int power) {
    return 1 - std::pow(1 - t, float(power));
}
// The factor 2^(power - 1) makes the halves meet at 0.5: for power 3, 4 * 0.125 = 0.5 from the
// left and 1 - 1 / 2 from the right.
float InOutPower(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, float(power - 1)) * std::pow(t, float(power))
                    : 1 - std::pow(-2 * t + 2, float(power)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact for every shape, so a finished run lands on its end value to the bit.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    // These scale the sine's angle. With 10 * t the wave repeats every 0.3 of the run; with 20 * t
    // in the in-out form, every 0.225.
    constexpr float elasticPeriod = 2 * Pi / 3;
    constexpr float elasticInOutPeriod = 2 * Pi / 4.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula alone would give 2^-10, about 0.001, at t = 0, so the exact start
            // depends on the early return above.
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The root's argument stays non-negative because t is already inside 0..1.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // The squared term wins early on, so the value dips below zero first: t = 0.5 gives
            // about -0.088.
            return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack turned around: 1 - InBack(1 - t).
            float u = t - 1;
            return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = BackInOutOvershoot;
            if (t < 0.5f) {
                return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            }
            // Here u also runs from -1 to 0; at t = 0.5 both halves give 0.5.
            float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * elasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * elasticPeriod) + 1;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * elasticInOutPeriod)) /
                             2
                       : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * elasticInOutPeriod) /
                                 2 +
                             1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace engine::Easing
