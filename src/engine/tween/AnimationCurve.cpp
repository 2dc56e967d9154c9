/*
 * Keeps keys sorted by time and reads values between them from the two surrounding keys and their
 * facing tangents. Sorting comes first, because both tangent computation and lookup depend on it.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

// Keys at the same time give 0 instead of a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float span = b.time - a.time;
    return span > 0.0f ? (b.value - a.value) / span : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // A stable sort keeps keys of equal time in the given order; between the curve's ends such a
    // pair makes a jump to the later one's value.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, TangentMode mode)
    : AnimationCurve(std::move(keys)) {
    ComputeTangents(mode);
}

void AnimationCurve::ComputeTangents(TangentMode mode) {
    const size_t count = _keys.size();
    for (size_t i = 0; i < count; ++i) {
        Keyframe& key = _keys[i];
        const bool first = i == 0, last = i + 1 == count;
        if (mode == TangentMode::Linear) {
            key.inTangent = first ? 0.0f : Slope(_keys[i - 1], key);
            key.outTangent = last ? 0.0f : Slope(key, _keys[i + 1]);
        } else {
            // An inner key takes the slope between its neighbours: values 0, 3, 2 at times 0, 1, 2
            // give the middle key 1.
            const float slope = first || last ? 0.0f : Slope(_keys[i - 1], _keys[i + 1]);
            key.inTangent = key.outTangent = slope;
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Times at or beyond the ends have already returned, so a time in between has a key on both
    // sides and a positive span.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // Time is rescaled to 0..1 within the segment, so tangents, being per unit of time, are
    // multiplied by span below.
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite segment.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
