#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One point of a curve: the value at a time and the slopes (value per unit of time) arriving at it and
// leaving it. An infinite slope holds the previous key's value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keyframes, cubic Hermite between neighbouring keys. Before the first key it reads the
// first value, after the last key the last value; an empty curve reads 0.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The same value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; a later key with the same time goes after it.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return int(keys.size()); }

  private:
    std::vector<Keyframe> keys;  // ascending time
};

}  // namespace engine
